/*
 * Drives a DoorScript through taps and simulated time and checks what each step leaves behind: the
 * active look, the door's box, the sounds started and whether the button behind can be touched.
 * Each room runs one frame before its first tap. After that the order of taps and waits matters,
 * because opening starts a half-second wait that a closing or a pop-up can overlap.
 */
#include "activities/door_script.h"

#include <gtest/gtest.h>

#include "core/enable_disable_items.h"
#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A door at the origin with its two looks, and a button behind it (inactive, collider on, as a
// scene leaves it) that the door reveals.
struct DoorRoom {
  explicit DoorRoom(bool left) {
    auto batch = room.batch();
    door = &room.pickable("Door", {0, 0}, 5);
    open = &tw->createObject("Open", &door->transform());
    closed = &tw->createObject("Closed", &door->transform());
    open->setActive(false);
    button = &room.pickable("Button", {left ? 0.6f : -0.6f, -1}, 3);
    button->setActive(false);
    script = &door->addComponent<DoorScript>();
    script->doorOpen = *open;
    script->doorClose = *closed;
    script->nextButton = *button;
    script->isLeftDoor = left;
    script->openSound = silentClip(tw.world(), "creak");
    script->closeSound = silentClip(tw.world(), "shut");
  }
  BoxCollider2D& box() { return *door->getComponent<BoxCollider2D>(); }
  bool buttonLive() { return button->getComponent<Collider2D>()->enabled(); }
  // Needs no finger position: an open door's box no longer covers the origin, so a tap there would
  // miss it.
  void tapDoor() {
    script->StartActivity();
    tw.frames(1);
  }

  TestWorld tw;
  RoomFixture room{tw};
  GameObject* door = nullptr;
  GameObject* open = nullptr;
  GameObject* closed = nullptr;
  GameObject* button = nullptr;
  DoorScript* script = nullptr;
};

void expectBox(BoxCollider2D& box, Vec2 size, Vec2 offset) {
  EXPECT_NEAR(box.size().x, size.x, 1e-5);
  EXPECT_NEAR(box.size().y, size.y, 1e-5);
  EXPECT_NEAR(box.offset().x, offset.x, 1e-5);
  EXPECT_NEAR(box.offset().y, offset.y, 1e-5);
}

}  // namespace

TEST(DoorScript, OpeningAndClosingSetTheLooksTheSoundsAndTheColliderOfEachSide) {
  struct Case {
    bool left;
    // Open, the right door's box spans x 0.90 to 2.66 (1.78 ± 0.88) and the left one's -2.315 to
    // -0.785, so neither covers the centre of its button at x -0.6 or 0.6.
    Vec2 openSize, openOffset;
  };
  for (const Case& c :
       {Case{false, {1.76f, 4.5f}, {1.78f, -0.08f}}, Case{true, {1.53f, 5.39f}, {-1.55f, 0.47f}}}) {
    SCOPED_TRACE(c.left ? "left door" : "right door");
    DoorRoom r(c.left);
    r.tw.frames(1);
    expectBox(r.box(), {2.54f, 5}, {0, 0});
    r.room.tap({0, 0});
    EXPECT_TRUE(r.open->activeSelf());
    EXPECT_FALSE(r.closed->activeSelf());
    EXPECT_TRUE(r.button->activeSelf());
    EXPECT_TRUE(r.script->opened());
    expectBox(r.box(), c.openSize, c.openOffset);
    EXPECT_FALSE(CameraController::stop) << "released when the finger lifted";
    // Outlasts the half second, so the button is live by now and the dead collider below is the
    // work of closing.
    r.tw.seconds(1);
    r.tapDoor();
    EXPECT_FALSE(r.open->activeSelf());
    EXPECT_TRUE(r.closed->activeSelf());
    EXPECT_TRUE(r.button->activeSelf()) << "the button stays where it is, behind the door";
    EXPECT_FALSE(r.buttonLive());
    expectBox(r.box(), {2.07f, 4.25f}, {0, 0});
    EXPECT_EQ(soundsStarted(r.tw.world()),
              (std::vector<std::string>{"creak@SoundManager", "shut@SoundManager"}));
  }
}

TEST(DoorScript, TheButtonBehindIsLiveFromHalfASecondAfterOpeningUntilTheDoorCloses) {
  DoorRoom r(false);
  r.tw.frames(1);
  r.tapDoor();
  r.tw.seconds(0.45);
  EXPECT_FALSE(r.buttonLive()) << "still swinging open";
  r.tw.seconds(0.1);
  EXPECT_TRUE(r.buttonLive());
  // Shut again before its half second: the button behind the shut door stays dead.
  r.tapDoor();
  // From open, the three taps shut, open and shut the door. The middle one starts a new
  // half-second wait with only a frame before the next tap; the full second below outlasts it, so
  // a wait that ignored the closing would show.
  r.tapDoor();
  r.tapDoor();
  r.tw.seconds(1);
  EXPECT_FALSE(r.script->opened());
  EXPECT_FALSE(r.buttonLive());
}

TEST(DoorScript, AButtonWhoseHalfSecondEndsUnderAPopUpIsLiveOnceTheRoomWakes) {
  DoorRoom r(true);
  EnableDisableItems* items = nullptr;
  {
    auto batch = r.room.batch();
    items = &r.tw->createObject("Items").addComponent<EnableDisableItems>();
    items->tapObject = {*r.door, *r.button};
    items->hasCameraController = false;
  }
  r.tw.frames(1);
  r.tapDoor();
  items->DisableInteractiveItems();
  // The half second runs out during the hold, so the button's going live has to be kept until the
  // hold ends.
  r.tw.seconds(1);
  EXPECT_FALSE(r.buttonLive()) << "not under the pop-up";
  items->EnableInteractiveItems();
  EXPECT_TRUE(r.buttonLive());
}
