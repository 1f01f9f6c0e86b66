/*
 * Checks how a room is frozen and woken again. DisableInteractiveItems switches off what its lists
 * name and holds the room camera; EnableInteractiveItems puts back the state recorded before the
 * freeze, so things that were already off stay off. Freezes are counted, and the last lift
 * restores the room. The fixture builds a room with an on and an off element in each list, and the
 * tests compare a flat row of flags before, during and after a freeze.
 */
#include "core/enable_disable_items.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/camera_controller1.h"
#include "world/locker_object.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {

// Any colour but white would do: the reset paints white, so a changed or kept colour can be told
// apart.
const Color kTint{1, 0, 0, 1};

// A room with one object of every kind the suspension switches, in each list one that is on and
// one that was already off before the room was frozen ("...Off").
class Suspension : public ::testing::Test {
 protected:
  Suspension() {
    // Stays open until the constructor ends, so the lists are filled before the batch closes.
    auto batch = room.batch();
    room.camera.gameObject().addComponent<CameraController>();
    GameObject& items = tw->createObject("Suspension");
    suspension = &items.addComponent<EnableDisableItems>();
    auto& s = *suspension;
    s.tapObject = {room.pickable("Tap", {-4, 0}), room.pickable("TapOff", {-3, 0})};
    // Each kind has its own switch: the collider for tap objects, isAllowToDrag for toys and
    // characters, the LockerObject component for lockers, interactable for buttons and the
    // object's active state for images. onFlags() must read the same ones.
    s.tapObject[1]->getComponent<Collider2D>()->setEnabled(false);
    s.dragObject = {room.item("Drag", {-2, 0}).gameObject(), room.item("DragOff", {-1, 0}).gameObject()};
    s.dragObject[1]->getComponent<Interactable>()->isAllowToDrag = false;
    s.characterObject = {room.item("Kid", {0, 0}).gameObject(), room.item("KidOff", {1, 0}).gameObject()};
    s.characterObject[1]->getComponent<Interactable>()->isAllowToDrag = false;
    s.lockers = {room.pickable("Cupboard", {2, 0}), room.pickable("CupboardOff", {3, 0})};
    for (auto& l : s.lockers) l->addComponent<LockerObject>();
    s.lockers[1]->getComponent<LockerObject>()->setEnabled(false);
    s.buttons = {button("Button", true), button("ButtonOff", false)};
    s.uiImages = {tw->createObject("Panel"), tw->createObject("PanelOff")};
    s.uiImages[1]->setActive(false);
  }

  Ref<GameObject> button(const std::string& name, bool interactable, const std::string& tag = "Untagged",
                         Transform* parent = nullptr) {
    GameObject& o = tw->createObject(name, parent);
    o.tag = tag;
    // The image carries the tint, so a test can see whether the suspension reset the button's
    // colour.
    o.addComponent<Image>().color = kTint;
    o.addComponent<Button>().interactable = interactable;
    return o;
  }

  // Whether each element of every list is on, lists in the order the suspension handles them.
  std::vector<bool> onFlags() const {
    // Follows pointers without checks, so each listed object must still exist and carry its
    // component. The result has 12 flags for the fixture's own lists, two for each of the six.
    const auto& s = *suspension;
    std::vector<bool> on;
    for (const auto& o : s.tapObject) on.push_back(o->getComponent<Collider2D>()->enabled());
    for (const auto* list : {&s.dragObject, &s.characterObject})
      for (const auto& o : *list) on.push_back(o->getComponent<Interactable>()->isAllowToDrag);
    for (const auto& o : s.lockers) on.push_back(o->getComponent<LockerObject>()->enabled());
    for (const auto& o : s.buttons) on.push_back(o->getComponent<Button>()->interactable);
    for (const auto& o : s.uiImages) on.push_back(o->activeSelf());
    return on;
  }

  TestWorld tw;
  RoomFixture room{tw};
  EnableDisableItems* suspension = nullptr;
};

// Pairs of on and off, one for each list. A restore that simply switched everything on would give
// twelve times true and fail.
const std::vector<bool> kBefore{true, false, true, false, true, false, true, false, true, false, true, false};
const std::vector<bool> kAllOff(12, false);

}  // namespace

TEST_F(Suspension, SwitchesEverythingOffAndRestoresExactlyThePreviousState) {
  tw.frames(1);
  EXPECT_EQ(EnableDisableItems::instance.get(), suspension);
  ASSERT_EQ(onFlags(), kBefore);
  suspension->DisableInteractiveItems();
  EXPECT_EQ(onFlags(), kAllOff);
  EXPECT_FALSE(CameraController::instance->enabled());
  suspension->EnableInteractiveItems();
  EXPECT_EQ(onFlags(), kBefore);
  EXPECT_TRUE(CameraController::instance->enabled());
  // The record lives only until the lift: the next round starts from what the room is now.
  suspension->tapObject[1]->getComponent<Collider2D>()->setEnabled(true);
  // The collider that began as off was switched on just before. If the record of the first round
  // were still in use, this second round would turn it off again.
  suspension->DisableInteractiveItems();
  suspension->EnableInteractiveItems();
  EXPECT_TRUE(suspension->tapObject[1]->getComponent<Collider2D>()->enabled());
}

// Two holders freezing the room one after the other (a prompt over a scene change in progress):
// the room wakes only when the last one lets go, with the state from before the first freeze.
TEST_F(Suspension, FreezesNestAndTheRoomWakesWhenTheLastHolderLetsGo) {
  tw.frames(1);
  // Two holders now. The first lift leaves one, so the room stays off; the second leaves none and
  // restores. The second freeze must not record the room again, or it would save the all-off state
  // as the one to bring back.
  suspension->DisableInteractiveItems();
  suspension->DisableInteractiveItems();
  EXPECT_EQ(onFlags(), kAllOff);
  suspension->EnableInteractiveItems();
  EXPECT_EQ(onFlags(), kAllOff) << "the lower holder still holds the room";
  EXPECT_TRUE(suspension->isSuspended());
  EXPECT_FALSE(CameraController::instance->enabled());
  suspension->EnableInteractiveItems();
  EXPECT_EQ(onFlags(), kBefore);
  EXPECT_FALSE(suspension->isSuspended());
  EXPECT_TRUE(CameraController::instance->enabled());
  // A lift with no holder left would otherwise switch on what the room keeps off, and must not
  // count against the next freeze.
  suspension->EnableInteractiveItems();
  EXPECT_EQ(onFlags(), kBefore);
  // One freeze has to be enough here. Had the surplus lift been counted below zero, this call
  // would only bring the count back to zero.
  suspension->DisableInteractiveItems();
  EXPECT_EQ(onFlags(), kAllOff);
  suspension->EnableInteractiveItems();
  EXPECT_EQ(onFlags(), kBefore);
}

TEST_F(Suspension, ButtonColoursAndTheRewardedVideoButton) {
  auto& s = *suspension;
  Ref<GameObject> lockParent = button("LockedToy", true);
  // Has the tag 'lock' and a parent with a Button, while the next one has the same tag and no
  // parent. That difference decides whether the colour is reset.
  Ref<GameObject> lockOnButton = button("Padlock", true, "lock", &lockParent->transform());
  Ref<GameObject> lockAlone = button("PadlockAlone", true, "lock");
  Ref<GameObject> dropDown = button("Menu", false, "DropDownButton");
  Ref<GameObject> rewarded = button("RewardedVideoButton", true);
  // Carries the same name as the one above but starts non-interactable. These buttons are hidden
  // as whole objects, so the test looks at activeSelf.
  Ref<GameObject> rewardedOff = button("RewardedVideoButton", false, "Untagged", &lockParent->transform());
  // Replaces the list before the first frame and the first freeze, so the record is made from
  // these six. The parent of the padlocks is not listed itself.
  s.buttons = {s.buttons[0], lockOnButton, lockAlone, dropDown, rewarded, rewardedOff};
  tw.frames(1);
  auto colour = [](const Ref<GameObject>& o) { return o->getComponent<Image>()->color; };

  s.DisableInteractiveItems();
  EXPECT_EQ(colour(s.buttons[0]), Color::white());
  EXPECT_EQ(colour(lockOnButton), Color::white()) << "a padlock on a button is reset with it";
  EXPECT_EQ(colour(lockAlone), kTint) << "a padlock of its own keeps its colour";
  EXPECT_FALSE(rewarded->activeSelf());
  EXPECT_FALSE(rewardedOff->activeSelf());

  // Tinted again during the freeze, so that white afterwards can only come from the lift and not
  // from the freeze.
  dropDown->getComponent<Image>()->color = kTint;
  s.EnableInteractiveItems();
  EXPECT_TRUE(rewarded->activeSelf());
  EXPECT_TRUE(rewarded->getComponent<Button>()->interactable);
  EXPECT_FALSE(rewardedOff->activeSelf()) << "a rewarded button that was off stays hidden";
  EXPECT_FALSE(dropDown->getComponent<Button>()->interactable);
  EXPECT_EQ(colour(dropDown), Color::white()) << "drop-down buttons are reset even when they stay off";
}

TEST_F(Suspension, TheRoomCannotBePannedWhileFrozenEvenWithTheHoldClear) {
  for (const bool hasCamera : {true, false}) {
    SCOPED_TRACE(hasCamera ? "with the camera in the suspension" : "without");
    // Changed while the room is awake, so that the freeze and its lift see the same value.
    suspension->hasCameraController = hasCamera;
    tw.frames(1);
    Transform& camera = room.camera.transform();
    // Puts the camera back to the centre, so each round measures its own movement from x = 0.
    camera.setPosition({0, 0, -10});
    suspension->DisableInteractiveItems();
    // CameraController::stop is a hold of its own. It has to be clear here, or it could be the
    // reason the camera stays put.
    ASSERT_FALSE(CameraController::stop);
    // A slide over the empty top of the room.
    tw->input().touchDown(0, {900, 680});
    tw.frames(1);
    tw->input().touchMove(0, {500, 680});
    tw.frames(2);
    tw->input().touchUp(0);
    tw.frames(2);
    // Compares two truths: with the camera in the suspension x must still be 0, without it the
    // slide must have moved the camera. The second case proves that the gesture really pans.
    EXPECT_EQ(camera.position().x == 0, hasCamera) << camera.position().x;
    // Lifts the freeze before the next round, which would otherwise nest on top of this one.
    suspension->EnableInteractiveItems();
  }
}

TEST(SuspensionSetUp, MultiTouchGoesOffBeforeTheFirstFrameUnlessAsked) {
  for (const bool disable : {true, false}) {
    TestWorld tw;
    {
      // The inner block closes the batch after disableMutliTouch is set, so the component starts
      // with the value under test.
      World::ActivationBatch batch(tw.world());
      tw->createObject("Suspension").addComponent<EnableDisableItems>().disableMutliTouch = disable;
    }
    // Closing the batch changes nothing yet; the switch happens within the first frame.
    EXPECT_TRUE(tw->input().multiTouchEnabled());
    tw.frames(1);
    EXPECT_EQ(tw->input().multiTouchEnabled(), !disable);
  }
}

TEST_F(Suspension, ObjectsThatAreGoneOrHaveNothingToSwitchArePassedOver) {
  // 'Picture' has no collider, so it is passed over with a warning. 'Eaten' is destroyed while its
  // entry stays in the list, and is passed over silently.
  suspension->tapObject.push_back(tw->createObject("Picture"));
  suspension->dragObject.push_back(tw->createObject("Eaten"));
  tw->destroy(*suspension->dragObject.back());
  tw.frames(1);
  suspension->DisableInteractiveItems();
  EXPECT_TRUE(tw.logged("EnableDisableItems: 'Picture' in tapObject has nothing to switch"));
  EXPECT_EQ(tw.countLogged("EnableDisableItems: 'Eaten' in dragObject has nothing to switch"), 0);
  suspension->EnableInteractiveItems();
  // Taken out before onFlags() reads the lists, as it would reach for the collider 'Picture' lacks
  // and for a destroyed object. It also brings the row back to the 12 flags of kBefore.
  suspension->tapObject.pop_back();
  suspension->dragObject.pop_back();
  EXPECT_EQ(onFlags(), kBefore);
}

// Rooms taller than the view pan with CameraController1: it is held with the room like the other
// room camera, whichever of the two the scene has.
TEST(SuspensionCameras, EitherRoomCameraIsHeldWhileFrozen) {
  for (const bool bothWays : {false, true}) {
    SCOPED_TRACE(bothWays ? "CameraController1" : "CameraController");
    TestWorld tw;
    RoomFixture room{tw};
    EnableDisableItems* suspension = nullptr;
    // The common base class is enough, as the checks only ask whether the component is enabled.
    Behaviour* camera = nullptr;
    {
      auto batch = room.batch();
      if (bothWays)
        camera = &room.camera.gameObject().addComponent<CameraController1>();
      else
        camera = &room.camera.gameObject().addComponent<CameraController>();
      suspension = &tw->createObject("Suspension").addComponent<EnableDisableItems>();
    }
    tw.frames(1);
    suspension->DisableInteractiveItems();
    EXPECT_FALSE(camera->enabled());
    // The warning about a missing camera must not appear when the scene has the other kind.
    EXPECT_FALSE(tw.logged("EnableDisableItems: the scene has no CameraController to hold"));
    suspension->EnableInteractiveItems();
    EXPECT_TRUE(camera->enabled());
  }
}

// A tap object switching itself while the room is frozen changes only what the lift brings back;
// one the room does not list switches at once.
TEST_F(Suspension, ATapObjectSwitchedWhileFrozenComesBackAsItLastAsked) {
  GameObject* unlisted = nullptr;
  {
    auto batch = room.batch();
    // Made after the fixture filled its lists, so the suspension does not know this object.
    unlisted = &room.pickable("Elsewhere", {5, 0});
  }
  tw.frames(1);
  GameObject& on = *suspension->tapObject[0];
  GameObject& off = *suspension->tapObject[1];
  suspension->DisableInteractiveItems();
  // Both objects are already off in the frozen room, so these two calls can only change the
  // record: 'on' will come back off and 'off' will come back on.
  EnableDisableItems::SwitchTapObject(on, false);
  EnableDisableItems::SwitchTapObject(off, true);
  EnableDisableItems::SwitchTapObject(*unlisted, false);
  EXPECT_FALSE(on.getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(off.getComponent<Collider2D>()->enabled());
  // Switched at once, since no lift would ever bring an unlisted object's state back.
  EXPECT_FALSE(unlisted->getComponent<Collider2D>()->enabled());
  suspension->EnableInteractiveItems();
  EXPECT_FALSE(on.getComponent<Collider2D>()->enabled());
  EXPECT_TRUE(off.getComponent<Collider2D>()->enabled());
  // With the room awake again there is no record to change, so a listed object now switches
  // directly too.
  EnableDisableItems::SwitchTapObject(on, true);
  EXPECT_TRUE(on.getComponent<Collider2D>()->enabled());
}
