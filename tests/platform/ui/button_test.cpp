/*
 * Sends touches to a button with a label on it and checks which gestures count as a click: press
 * and release must both land on it while it is enabled and interactable. The tests then follow the
 * image's colour while the button is pressed, left and disabled.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/text.h"
#include "ui_screen.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vec2;

// The fixture shares its name with platform::Button, so the component is spelled out in full
// below.
class Button : public UiScreen {};

TEST_F(Button, ButtonClicksOnReleaseOverItWhileInteractable) {
  GameObject& o = element("button", {0, 0}, {200, 100});
  platform::Button& button = o.addComponent<platform::Button>();
  int clicks = 0;
  button.onClick.push_back([&] { ++clicks; });
  GameObject& label = element("label", {0, 0}, {100, 40}, &o.transform(), false);
  label.addComponent<Text>();
  // 80 is within the button's half width of 100 but past the label's 50, so this point misses the
  // label.
  const Vec2 inside = centre + Vec2{80, 0}, outside = centre + Vec2{300, 0};
  struct Case {
    const char* name;
    Vec2 down;
    std::vector<Vec2> moves;
    bool interactable = true, enabled = true, cancel = false;
    int clicks;
  } cases[] = {
      {"tap", inside, {}, true, true, false, 1},
      {"tap on its label", centre, {}, true, true, false, 1},
      {"slide out and back", inside, {outside, inside}, true, true, false, 1},
      {"released outside", inside, {outside}, true, true, false, 0},
      {"pressed outside", outside, {inside}, true, true, false, 0},
      {"not interactable", inside, {}, false, true, false, 0},
      {"component disabled", inside, {}, true, false, false, 0},
      {"touch cancelled", inside, {}, true, true, true, 0},
  };
  for (const Case& c : cases) {
    // One button serves all cases, so the count and both flags are set afresh.
    clicks = 0;
    button.interactable = c.interactable;
    button.setEnabled(c.enabled);
    press(c.down);
    for (Vec2 m : c.moves) moveTo(m);
    if (c.cancel) {
      tw->input().touchCancel(0);
      tw.frames(1);
    } else {
      release();
    }
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_EQ(tw->eventSystem().currentSelectedGameObject(), nullptr) << c.name << ": clicks select nothing";
  }

  // Pressed look while held over it; disabled look while not interactable.
  button.interactable = true;
  button.setEnabled(true);
  Image& image = *o.getComponent<Image>();
  image.color = {1, 0, 0, 1};
  press(inside);
  EXPECT_TRUE(button.isPressed());
  // The tint multiplies the image's own colour, which stays unchanged: red 1 shows as 0.784.
  EXPECT_EQ(image.displayColor(), (Color{0.784f, 0, 0, 1}));
  moveTo(outside);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(image.displayColor(), image.color);
  release();
  button.interactable = false;
  // No frame runs after the flag changes, so the colour must follow it at once, alpha included.
  EXPECT_EQ(image.displayColor(), (Color{0.784f, 0, 0, 0.502f}));
}
