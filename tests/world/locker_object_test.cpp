/*
 * Checks a door that opens and closes by tap, together with the areas and objects kept behind it.
 * The base fixture builds the room and wires the locker inside one batch, giving the door either a
 * sprite that is swapped or two child objects that take turns. The tests drive it by simulated
 * touches or through the state setter, then read sprites, boxes, colliders and drag flags. They
 * advance the clock by hand, because contents come free a tenth of a second after opening but are
 * locked at once on closing.
 */
#include "world/locker_object.h"

#include <gtest/gtest.h>

#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"
#include "world/sort_order_script.h"

using namespace platform;
using namespace testing_support;

namespace {

// A cupboard at the origin (sorting order 5) holding a jar on the point of one shelf and a sock
// lying in a drawer without points; both are away from the door so that taps land on the door.
class Cupboard : public ::testing::Test {
 protected:
  // The batch is a local, so it ends when the constructor returns, after the locker's fields below
  // have been filled in.
  explicit Cupboard(bool ownSprite = true, bool hide = false) {
    auto batch = room.batch();
    GameObject& door = ownSprite ? room.pickable("Cupboard", {0, 0}, 5) : tw->createObject("Cupboard");
    if (!ownSprite) {
      door.addComponent<BoxCollider2D>();
      door.addComponent<SortOrderScript>();
      openLook = tw->createObject("OpenLook", &door.transform());
      closedLook = tw->createObject("ClosedLook", &door.transform());
    }
    shelf = &room.area("Shelf", {3, 0}, {1, 1}, {{0, 0}});
    drawer = &room.area("Drawer", {-3, 0}, {1, 1});
    // The jar hangs under a point of its area and the sock directly under the area itself, so the
    // locker has to reach contents at both depths.
    jar = &room.item("Jar", {3, 0}, 6, shelf->arrayOfPoints[0].get());
    sock = &room.item("Sock", {-3, 0}, 6, &drawer->transform());
    locker = &door.addComponent<LockerObject>();
    locker->arrayOfAreaUnderConsidration = {shelf->gameObject().getComponent<Collider2D>(),
                                            drawer->gameObject().getComponent<Collider2D>()};
    locker->isToHideAlsoWhenClosed = hide;
    locker->openStateImage = Sprite{"room/open", {2, 2}};
    locker->closeStateImage = Sprite{"room/closed", {1, 1}};
    // Both looks are null for the door with its own sprite, since the branch above that creates
    // them is skipped.
    locker->openStateObject = openLook;
    locker->closeStateObject = closedLook;
    // The open box is 2 wide around x 0.5 and so covers -0.5 to 1.5, while the closed one covers
    // -0.5 to 0.5. A tap at 1.3 therefore hits the door only while it is open.
    locker->openOffset = {0.5f, 0};
    locker->openSize = {2, 1};
    locker->closeOffset = {0, 0};
    locker->closeSize = {1, 1};
    locker->openingSound = silentClip(tw.world(), "creak");
    locker->closingSound = silentClip(tw.world(), "bang");
  }

  int order() const { return locker->gameObject().getComponent<SpriteRenderer>()->sortingOrder; }
  bool areasOn() const {
    return shelf->gameObject().getComponent<Collider2D>()->enabled() &&
           drawer->gameObject().getComponent<Collider2D>()->enabled();
  }
  bool contentsDraggable() const {
    // Both must agree, so that the jar's flag can answer for the two. EXPECT is used because a
    // fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(jar->isAllowToDrag, sock->isAllowToDrag);
    return jar->isAllowToDrag;
  }

  // Must stay above room, which is constructed from it and is destroyed before it.
  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* shelf;
  PlacingObjectData* drawer;
  Interactable* jar;
  Interactable* sock;
  LockerObject* locker;
  Ref<GameObject> openLook, closedLook;
};

class CupboardWithLooks : public Cupboard {
 protected:
  CupboardWithLooks() : Cupboard(false, true) {}
};

}  // namespace

TEST_F(Cupboard, EachTapFlipsTheDoorWithItsSoundAndHoldsTheCameraWhileTheFingerIsDown) {
  tw.frames(1);
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  room.touchDown({0, 0});
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(locker->CurrentState(), lockerState::open);
  // The log names the state the door is leaving, so opening logs Close and closing logs Open.
  EXPECT_TRUE(tw.logged("contains On Close"));
  room.release();
  EXPECT_FALSE(CameraController::stop);
  tw.seconds(0.2);
  // The open door is wider: a tap on its new part closes it.
  room.tap({1.3f, 0});
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  EXPECT_TRUE(tw.logged("contains On Open"));
  // Exactly two entries also shows that taking up the closed state at the start made no sound.
  EXPECT_EQ(soundsStarted(tw.world()), (std::vector<std::string>{"creak@SoundManager", "bang@SoundManager"}));
}

TEST_F(Cupboard, TheDoorDrawsOneStepBelowItsOrderWhileClosedWhateverIsSetHowOften) {
  auto* box = locker->gameObject().getComponent<BoxCollider2D>();
  tw.frames(1);
  // The configured order is 5, so the closed door draws at 5 - 1 = 4 and the open one at 5 again.
  EXPECT_EQ(order(), 4);
  EXPECT_EQ(locker->gameObject().getComponent<SpriteRenderer>()->sprite.name, "room/closed");
  room.tap({0, 0});
  EXPECT_EQ(order(), 5);
  EXPECT_EQ(locker->gameObject().getComponent<SpriteRenderer>()->sprite.name, "room/open");
  EXPECT_EQ(box->offset(), (Vec2{0.5f, 0}));
  EXPECT_EQ(box->size(), (Vec2{2, 1}));
  tw.seconds(0.2);
  room.tap({0, 0});
  EXPECT_EQ(order(), 4);
  EXPECT_EQ(box->size(), (Vec2{1, 1}));
  // Setting the state it is in changes nothing, and makes no sound.
  tw->audio().recording()->clear();
  // The step down must be taken from the configured 5, not from the current value: the four
  // settings give 4, 4, 5, 5, where repeated subtraction would sink to 3 and then 2.
  for (const lockerState s : {lockerState::close, lockerState::close, lockerState::open, lockerState::open}) {
    locker->CurrentState(s);
    EXPECT_EQ(order(), s == lockerState::open ? 5 : 4);
    EXPECT_EQ(locker->CurrentState(), s);
  }
  // The third setting really opens the door, so the empty list shows that a change made through
  // the setter is silent too.
  EXPECT_TRUE(soundsStarted(tw.world()).empty());
}

TEST_F(Cupboard, ContentsStayInWhileClosedAndForATenthOfASecondAfterOpening) {
  tw.frames(1);
  EXPECT_FALSE(contentsDraggable());
  EXPECT_FALSE(areasOn());
  room.touchDown({3, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr) << "the jar cannot be taken out of a closed cupboard";
  room.release();

  room.tap({0, 0});
  // The areas accept things as soon as the door opens; it is the dragging of the contents that
  // waits.
  EXPECT_TRUE(areasOn());
  room.touchDown({3, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr) << "not yet: the door has just opened";
  room.release();
  tw.seconds(0.1);
  EXPECT_TRUE(contentsDraggable());
  room.touchDown({3, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), &jar->gameObject());
  room.release();
  tw.seconds(0.5);

  // Closing locks at once, and a door closed again within the tenth keeps the contents in.
  room.tap({0, 0});
  EXPECT_FALSE(sock->isAllowToDrag);
  room.tap({0, 0});
  room.tap({0, 0});
  // This outlasts the tenth begun by the opening tap, so an unlock still pending from it would
  // have taken effect by now.
  tw.seconds(0.3);
  EXPECT_FALSE(sock->isAllowToDrag);
  EXPECT_FALSE(areasOn());
}

TEST_F(CupboardWithLooks, WithoutASpriteOfItsOwnShowsOneOfTwoLooksAndHidesItsContents) {
  tw.frames(1);
  EXPECT_TRUE(closedLook->activeSelf());
  EXPECT_FALSE(openLook->activeSelf());
  EXPECT_FALSE(shelf->gameObject().activeSelf());
  // The jar is hidden through its parents: switching off the shelf takes along what hangs under
  // its point.
  EXPECT_FALSE(jar->gameObject().activeInHierarchy());
  locker->CurrentState(lockerState::open);
  EXPECT_FALSE(closedLook->activeSelf());
  EXPECT_TRUE(openLook->activeSelf());
  EXPECT_TRUE(jar->gameObject().activeInHierarchy());
  tw.seconds(0.15);
  EXPECT_TRUE(contentsDraggable());
}

TEST_F(CupboardWithLooks, SomethingStillFlyingOntoAShelfLandsWhenTheDoorShuts) {
  jar->arrayOfAreasToCollideWith = {shelf->gameObject().getComponent<Collider2D>()};
  tw.frames(1);
  locker->CurrentState(lockerState::open);
  tw.seconds(0.15);
  room.drag({3, 0}, {3.3f, 0.3f});  // put back on its shelf: 0.25 s flight, 0.05 s of it gone
  // Without this check the test could pass with a jar that had landed before the door shut, which
  // would prove nothing about the interrupted flight.
  ASSERT_NE(jar->transform().position(), (Vec3{3, 0, 0})) << "still on its way";
  locker->CurrentState(lockerState::close);
  tw.seconds(0.5);
  locker->CurrentState(lockerState::open);
  // No time passes after the reopening, so the jar must already be at its point when the shelf
  // shows again.
  EXPECT_EQ(jar->transform().position(), (Vec3{3, 0, 0}));
  EXPECT_EQ(jar->transform().parent(), shelf->arrayOfPoints[0].get());
  EXPECT_EQ(jar->gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default");
}
