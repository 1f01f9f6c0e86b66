/*
 * Plays the living room through simulated touches and clock steps, checking how the opening camera
 * tour, panning, carried toys and the lamp and music buttons affect one another. Each test runs on
 * its own TestWorld: it stores any settings it needs, then calls load(), then moves the clock on.
 * The tour holds CameraController1::stop true, so tests about the resting room first let about
 * eight seconds pass. From then on the camera's position tells whether a touch panned the room or
 * was taken by a toy or button.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/enable_disable_items.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/camera_controller1.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {

// Both components must be off: with just one disabled the button does not count as inert.
bool inert(GameObject& button) {
  return !button.getComponent<Button>()->enabled() && !button.getComponent<Animator>()->enabled();
}

class LivingRoomScene : public ::testing::Test {
 protected:
  // Settings go in before this call, so the room starts with them. A failed ASSERT here leaves
  // load() only, not the test that called it.
  void load() {
    ASSERT_TRUE(tw->loadSceneNow("7-Living Room"));
    tw.frames(1);
  }
  Vec3 camera() const { return Camera::main(const_cast<TestWorld&>(tw).world())->transform().position(); }
  // A finger over the empty wall, moved 72 px (one world unit) left and down.
  void slideOverTheWall() {
    tw->input().touchDown(0, {640, 500});
    tw.frames(1);
    // The room follows the finger, so the camera goes the other way: 72 px left and down moves it
    // by +1 on x and y.
    tw->input().touchMove(0, {640 - 72, 500 - 72});
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }
  void tapButton(GameObject& button) {
    tw->input().touchDown(0, tw->eventSystem().rectCenter(button));
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }
  GameObject* lampGlow() {
    GameObject* glow = nullptr;
    // Walking the objects reaches the glow while it is still inactive; the result stays null if
    // the room has none.
    tw->forEachObject([&](GameObject& o) {
      if (o.name == "LampGlow") glow = &o;
    });
    return glow;
  }

  TestWorld tw;
};

}  // namespace

TEST_F(LivingRoomScene, TheCameraToursTheRoomOnEntryThenPansOnBothAxes) {
  load();
  for (const std::string& line : tw.logLines()) ADD_FAILURE() << "logged while starting: " << line;
  CameraController1& cc = *CameraController1::instance;
  EXPECT_GT(cc.maximum_CameraX, 4);
  EXPECT_GT(cc.maximum_CameraY, 2) << "the living room is taller than the screen";
  EXPECT_TRUE(CameraController1::stop);
  // The camera's animation event starts the tour half a second in; seven 1 s moves follow.
  tw.seconds(0.6);
  // At 0.6 s the first move is about 0.1 s old, enough to have left the starting point.
  EXPECT_NE(camera(), (Vec3{0, 0, -10})) << "the tour is under way";
  // This makes 8.1 s in all, past the tour's end at about 7.5 s (0.5 + 7 moves of 1 s).
  tw.seconds(7.5);
  EXPECT_FALSE(CameraController1::stop);
  EXPECT_EQ(camera(), (Vec3{0, 0, -10}));

  // Over the empty wall the room follows the finger on both axes.
  slideOverTheWall();
  EXPECT_NEAR(camera().x, 1, 1e-3);
  EXPECT_NEAR(camera().y, 1, 1e-3);
}

TEST_F(LivingRoomScene, CarryingAToyDoesNotSlideTheRoom) {
  load();
  tw.seconds(8.5);
  auto starts = startPlaces(tw);
  const StartPlace& robot =
      *std::find_if(starts.begin(), starts.end(), [](auto& s) { return s.name == "Robot"; });
  const Vec2 from = pixelOf(tw, robot.position);
  tw->input().touchDown(0, from);
  tw.frames(1);
  ASSERT_EQ(ItemMover::selectedItem.get(), &robot.item->gameObject());
  dragPixels(tw, from, from + Vec2{-300, 0});
  EXPECT_EQ(camera(), (Vec3{0, 0, -10}));
  // 300 px at 72 px to the unit is about 4.17 units; the sum holds only if the camera stood still
  // during the drag.
  EXPECT_NEAR(robot.item->transform().position().x, robot.position.x - 300 / 72.0f, 1e-3);
  for (const StartPlace& s : starts) {
    const std::string place = restingPlace(tw, s);
    EXPECT_TRUE(place == "start" || place == "ground" || place == "area") << s.name << ": " << place;
  }
}

TEST_F(LivingRoomScene, LockedButtonsShowTheirLockStatesAroundTheTour) {
  tw->settings().setInt("LivingRoomLampLock", 1);  // the lamp was unlocked on an earlier visit
  load();
  GameObject& lamp = *tw->find("LampButton");
  GameObject& music = *tw->find("MusicButton");
  EXPECT_TRUE(inert(lamp)) << "an unlocked button is held during the tour";
  EXPECT_FALSE(inert(music)) << "a locked one is left as the scene has it until the tour ends";
  tw.seconds(8.5);
  EXPECT_FALSE(inert(lamp));
  EXPECT_TRUE(inert(music));

  // The unlocked lamp button switches the lamp's glow on; the locked music button does nothing.
  GameObject* glow = lampGlow();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->activeSelf());
  for (GameObject* button : {&lamp, &music}) tapButton(*button);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(camera(), (Vec3{0, 0, -10})) << "touches on the buttons never pan";
}

TEST_F(LivingRoomScene, AToyCarriedDuringTheOpeningTourStaysInTheRoomsView) {
  load();
  auto starts = startPlaces(tw);
  // Through the tour, every half second a toy in view is carried to the bottom edge of the screen,
  // with the finger low on it, and let go.
  int tried = 0;
  // Fourteen rounds, t = 0.6 to 7.1, each carrying at most one toy. Pixels are worked out afresh
  // each time because the camera moves between rounds.
  for (double t = 0.6; t < 7.5; t += 0.5) {
    tw.seconds(0.5);
    for (const StartPlace& s : starts) {
      const Vec2 at = pixelOf(tw, s.item->transform().position());
      // Skips toys attached to a parent and those within 50 px of the edge of the 1280 by 720
      // screen.
      if (s.item->transform().parent() || at.x < 50 || at.x > 1230 || at.y < 50 || at.y > 670) continue;
      dragPixels(tw, at + Vec2{0, -20}, {at.x, 1}, 6, 0.1);
      ++tried;
      break;
    }
  }
  tw.seconds(2);
  // Keeps the test from passing merely because no toy was ever in view.
  ASSERT_GT(tried, 3);
  ASSERT_FALSE(CameraController1::stop);
  for (const StartPlace& s : starts) {
    const std::string place = restingPlace(tw, s);
    EXPECT_TRUE(accountedFor(place)) << s.name << ": " << place;
    // With the camera back at y = 0, the 720 px screen shows ten units, so its bottom edge is y =
    // -5.
    EXPECT_GE(s.item->transform().position().y, -5) << s.name << " lies under the floor, out of view";
  }
  // Once the room rests, the same touch carries a toy.
  const StartPlace& robot =
      *std::find_if(starts.begin(), starts.end(), [](auto& s) { return s.name == "Robot"; });
  // Uses the robot's present position, since the rounds above may have carried it from its start.
  tw->input().touchDown(0, pixelOf(tw, robot.item->transform().position()));
  tw.frames(1);
  EXPECT_EQ(ItemMover::selectedItem.get(), &robot.item->gameObject());
}

TEST_F(LivingRoomScene, AFrozenRoomHoldsItsCameraAndItsLockButtons) {
  tw->settings().setInt("LivingRoomLampLock", 1);
  load();
  tw.seconds(8.5);
  GameObject& lamp = *tw->find("LampButton");
  GameObject* glow = lampGlow();
  ASSERT_NE(glow, nullptr);
  EnableDisableItems& items = *EnableDisableItems::instance;
  items.DisableInteractiveItems();  // as a pop-up does when it opens
  tapButton(lamp);
  slideOverTheWall();
  EXPECT_FALSE(glow->activeSelf()) << "the lamp button is frozen with the room";
  EXPECT_EQ(camera(), (Vec3{0, 0, -10})) << "the room does not pan under a pop-up";
  items.EnableInteractiveItems();
  // The same two gestures now work, which shows the freeze stopped them before, not a missed
  // touch. A camera at exactly one unit also shows the frozen slide left nothing behind.
  tapButton(lamp);
  slideOverTheWall();
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_NEAR(camera().x, 1, 1e-3);
  EXPECT_NEAR(camera().y, 1, 1e-3);
}
