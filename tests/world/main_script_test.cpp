/*
 * Checks how raw touches become the static down, moved and ended events, and how half the
 * background's height is published. The tests build a script, subscribe a recorder and feed
 * touches to the input, running frames in between so that the script can poll them. The recorder
 * turns events into strings in one list, so a comparison covers their order, their number and the
 * position of a down.
 */
#include "world/main_script.h"

#include <gtest/gtest.h>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

using namespace platform;

namespace {
struct MainScriptTest : ::testing::Test {
  testing_support::TestWorld tw;
  GameObject& listener = tw->createObject("Listener");
  std::vector<std::string> events;

  MainScript& build(Vec2 backgroundSize) {
    // Holds back activation while the script is being wired; bgTransform is set after
    // addComponent, yet the height is worked out from it.
    World::ActivationBatch batch(tw.world());
    GameObject& bg = tw->createObject("Background");
    bg.addComponent<SpriteRenderer>(Sprite{"room/bg", backgroundSize});
    auto& script = tw->createObject("MainScript").addComponent<MainScript>();
    script.bgTransform = &bg.transform();
    return script;
  }
  void listen() {
    MainScript::OnMouseDown.subscribe(listener, [this](Vec3 p) {
      events.push_back("down " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," +
                       std::to_string(int(p.z)));
    });
    MainScript::OnMouseMoved.subscribe(listener, [this] { events.push_back("moved"); });
    MainScript::OnMouseEnded.subscribe(listener, [this] { events.push_back("ended"); });
  }
  // A UI image of 300 x 300 reference units (200 px at 1280 x 720) in the middle of the screen.
  GameObject& uiButton() {
    GameObject& canvas = tw->createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& button = tw->createObject("Button", &canvas.transform());
    button.addComponent<RectTransform>().sizeDelta = {300, 300};
    button.addComponent<Image>();
    return button;
  }
};
}  // namespace

TEST_F(MainScriptTest, FirstTouchBecomesDownMovedAndEnded) {
  auto& script = build({40, 10});
  EXPECT_EQ(MainScript::instance.get(), &script);
  // Half of the background's height: 10 / 2 = 5. Its width of 40 plays no part.
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5);
  listen();
  auto& in = tw->input();
  in.touchDown(0, {100, 50});
  tw.frames(1);
  tw.frames(1);  // stationary: nothing
  in.touchMove(0, {120, 60});
  tw.frames(1);
  in.touchDown(1, {900, 600});  // a second finger is not the first touch
  // The first finger lifts in the same frame in which the second lands, and still one ended and no
  // second down come out.
  in.touchUp(0);
  tw.frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"down 100,50,0", "moved", "ended"}));
}

TEST_F(MainScriptTest, ACancelledTouchEndsLikeALiftedOne) {
  build({40, 10});
  listen();
  tw->input().touchDown(0, {100, 50});
  tw.frames(1);
  tw->input().touchCancel(0);
  // The extra frame would show an end that was reported twice.
  tw.frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 100,50,0", "ended"}));
}

TEST_F(MainScriptTest, TouchesOverUiOrWhileUiIsSelectedNeverBegin) {
  build({40, 10});
  GameObject& button = uiButton();
  listen();
  auto& in = tw->input();
  in.touchDown(0, {640, 360});  // over the button
  tw.frames(1);
  in.touchUp(0);
  tw.frames(1);
  tw->eventSystem().setSelectedGameObject(&button);
  // The button covers 540 to 740 by 260 to 460 px, so this point is clear of it and the selection
  // alone holds the touch back.
  in.touchDown(0, {100, 100});
  tw.frames(1);
  in.touchUp(0);
  tw.frames(1);
  tw->eventSystem().setSelectedGameObject(nullptr);
  in.touchDown(0, {100, 100});
  tw.frames(1);
  // The two blocked touches still report their end, so a listener must cope with an ended that had
  // no down before it.
  EXPECT_EQ(events, (std::vector<std::string>{"ended", "ended", "down 100,100,0"}));
}

TEST_F(MainScriptTest, MissingBackgroundIsLoggedNotFatal) {
  // There is no batch here, so the script starts up with bgTransform unset and the message is
  // expected without running a frame.
  tw->createObject("Room").addComponent<MainScript>();
  EXPECT_TRUE(
      tw.logged("MainScript on 'Room': bgTransform has no sprite renderer; the room height is taken as 0"));
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 0);
}
