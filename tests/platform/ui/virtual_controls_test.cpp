/*
 * Plays touches on an on-screen joystick and an on-screen button and reads the result back as
 * named axes and buttons. Each test builds its controls on a screen from the fixture, then
 * presses, moves and releases fingers in screen positions given relative to the centre. Control
 * and Input are compared after the same gesture, so a value that reaches only one of them fails.
 */
#include "platform/ui/virtual_controls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_screen.h"

using platform::GameObject;
using platform::Input;
using platform::RectTransform;
using platform::Vec2;
using platform::VirtualButton;

class VirtualJoystick : public UiScreen {};

TEST_F(VirtualJoystick, JoystickSetsAxesFromTheKnobAndSpringsBack) {
  GameObject& o = element("joystick", {0, 0}, {300, 300});
  platform::VirtualJoystick& stick = o.addComponent<platform::VirtualJoystick>();
  stick.handle = element("knob", {0, 0}, {80, 80}, &o.transform()).getComponent<RectTransform>();
  Input& in = tw->input();
  // Full deflection is 100 units: 50 gives 0.5, 300 is held at 1, and (100, 100), about 141 long,
  // is shortened to length 1, so each axis reads about 0.707.
  struct Case {
    Vec2 finger, axes;
  } cases[] = {
      {{50, 0}, {0.5f, 0}},       {{300, 0}, {1, 0}},
      {{0, -100}, {0, -1}},       {{100, 100}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
      {{-20, 10}, {-0.2f, 0.1f}},
  };
  press(centre);
  EXPECT_TRUE(stick.isPressed());
  for (const Case& c : cases) {
    moveTo(centre + c.finger);
    EXPECT_NEAR(in.axis("Horizontal"), c.axes.x, 1e-5) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(in.axis("Vertical"), c.axes.y, 1e-5) << c.finger.x << "," << c.finger.y;
    EXPECT_EQ(stick.handle->anchoredPosition, stick.knobOffset());
  }
  release();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(stick.knobOffset(), Vec2(0, 0));

  // Switched off, drags leave knob and axes alone.
  press(centre + Vec2{50, 0});
  stick.useJoyStick = false;
  moveTo(centre + Vec2{100, 0});
  // The 0.5 comes from the press at 50 units, made before the switch; the later press at 100 units
  // sets nothing.
  EXPECT_NEAR(in.axis("Horizontal"), 0.5f, 1e-5);
  release();
  press(centre + Vec2{100, 0});
  EXPECT_EQ(in.axis("Horizontal"), 0);
  release();
}

TEST_F(VirtualJoystick, JoystickAndShootButtonWorkTogether) {
  GameObject& stickObject = element("joystick", {-600, 0}, {300, 300});
  stickObject.addComponent<platform::VirtualJoystick>();
  GameObject& shootObject = element("shoot", {600, 0}, {200, 200});
  VirtualButton& shoot = shootObject.addComponent<VirtualButton>();
  shoot.buttonName = "Shoot";
  Input& in = tw->input();
  // Both touches go in before the single frame runs, so each control must pick out its own finger.
  in.touchDown(0, centre + Vec2{-600, 0});
  in.touchDown(1, centre + Vec2{600, 0});
  tw.frames(1);
  EXPECT_TRUE(in.buttonDown("Shoot")) << "in the frame of the touch";
  moveTo(centre + Vec2{-500, 0}, 0);
  EXPECT_FALSE(in.buttonDown("Shoot"));
  EXPECT_TRUE(in.button("Shoot"));
  EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-5);
  release(1);
  EXPECT_TRUE(in.buttonUp("Shoot"));
  EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-5) << "the other finger still holds the stick";
  // A control switched off while held lets go.
  press(centre + Vec2{600, 0}, 1);
  shootObject.setActive(false);
  EXPECT_FALSE(shoot.isPressed());
  tw.frames(1);
  EXPECT_FALSE(in.button("Shoot"));
  release(1);
  release(0);
}
