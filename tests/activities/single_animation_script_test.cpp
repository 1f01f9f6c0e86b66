/*
 * Builds props whose tap plays a short clip and lets simulated time run, so that the clip's own
 * events call back into the script by name to lock riders, release them, strike or land. The
 * checks are made at moments chosen around those event times, on the prop's collider, sounds,
 * child parts and log. Frames have to run before a prop is touched, and the waits are derived from
 * the clip lengths. Props wired incompletely must still work and report the gap a single time.
 */
#include "activities/single_animation_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "activities/play_drum_sound_script.h"
#include "core/enable_disable_items.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/character_fixture.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/character_manager.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// Length of the ride in seconds. The clip's keys and events and the waits in the tests derive from
// it, so they move together.
constexpr float kRide = 1;

std::shared_ptr<const AnimatorController> oneClip(AnimationClip clip) {
  return std::make_shared<const AnimatorController>(
      AnimatorController{.clips = {std::make_shared<const AnimationClip>(std::move(clip))}});
}

// A ride: a clip that lifts the prop by 1 and lands it, locking a rider meanwhile.
AnimationClip ride() {
  // With a ride of 1 second the prop is at height 1 at 0.5 and back at 0 at 1. The rider is locked
  // at 0 and freed at 0.95, just before EndAnimation fires on the very last moment of the clip.
  return {.name = "Fly",
          .length = kRide,
          .tracks = {{.path = "", .property = "localPosition.y", .keys = {{0, 0}, {0.5f, 1}, {kRide, 0}}}},
          .events = {{.time = 0, .operation = "StopDrag"},
                     {.time = kRide - 0.05f, .operation = "AllowDrag"},
                     {.time = kRide, .operation = "EndAnimation"}}};
}

// A prop at the origin playing `clip` on a tap; with `children`, children named C0, C1, ... (child 4
// with an animator, child 6 with a rigid body when `wired`), and child 1 an area with one point.
SingleAnimationScript& prop(RoomFixture& room, const std::string& name, AnimationClip clip, int children,
                            bool wired = true) {
  auto batch = room.batch();
  GameObject& o = room.pickable(name, {0, 0}, 3);
  for (int i = 0; i < children; ++i) {
    GameObject& c = room.world.createObject("C" + std::to_string(i), &o.transform());
    // This gives child 1 a child 0, which is what the script takes as the seat; a prop built with
    // fewer than two children therefore has none.
    if (i == 1) room.world.createObject("Seat", &c.transform());
    // Starts disabled, so finding it enabled later shows that the ride switched it on.
    if (wired && i == 4) c.addComponent<Animator>().setEnabled(false);
    if (wired && i == 6) c.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
  }
  o.addComponent<Animator>().controller = oneClip(std::move(clip));
  o.addComponent<AudioSource>(
      AudioSourceSettings{.clip = silentClip(room.world, "whirr", 2), .playOnAwake = false});
  room.sounds.buttonClick = silentClip(room.world, "click");
  auto& s = o.addComponent<SingleAnimationScript>();
  // Must equal the name inside the clip; both clips used in these tests are called "Fly".
  s.animationClipToPlay = "Fly";
  return s;
}

// Valid only for a prop built with seven children and wired, since neither the child nor the
// component is checked here. The same goes for lights() and child 4.
Rigidbody2D& rotor(SingleAnimationScript& s) {
  return *s.transform().child(6)->gameObject().getComponent<Rigidbody2D>();
}
Animator& lights(SingleAnimationScript& s) {
  return *s.transform().child(4)->gameObject().getComponent<Animator>();
}

}  // namespace

TEST(SingleAnimationScript, TheHelicopterSpinsFromTheStartUntilItsFirstLandingAndAgainWhileItFlies) {
  TestWorld tw;
  RoomFixture room{tw};
  SingleAnimationScript& heli = prop(room, "HelliCopter", ride(), 7);
  tw.frames(3);
  // One line per frame, so three frames give three lines, before anything has been tapped.
  EXPECT_EQ(tw.countLogged("Inside mini fan True"), 3);
  EXPECT_FLOAT_EQ(rotor(heli).angularVelocity(), 540);

  // The finger going down is enough to start the ride; everything up to release() is checked while
  // it is still pressed.
  room.touchDown({0, 0});
  EXPECT_TRUE(tw.logged("Inside Start Activity True"));
  EXPECT_TRUE(lights(heli).enabled());
  EXPECT_FALSE(heli.gameObject().getComponent<Collider2D>()->enabled());
  EXPECT_TRUE(heli.gameObject().getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(soundsStarted(tw.world()).front(), "click@SoundManager");
  room.release();
  tw.seconds(0.5);
  EXPECT_NEAR(heli.transform().position().y, 1, 0.1f) << "up in the air";

  // Together with the 0.5 seconds before, this reaches 1.5, well past the landing at 1.
  tw.seconds(kRide);
  EXPECT_TRUE(tw.logged("Inside Stop Activity False"));
  EXPECT_FLOAT_EQ(rotor(heli).angularVelocity(), 0);
  EXPECT_FALSE(lights(heli).enabled());
  EXPECT_TRUE(heli.gameObject().getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(heli.gameObject().getComponent<AudioSource>()->isPlaying());
  EXPECT_NEAR(heli.transform().position().y, 0, 1e-4) << "back in its rest pose";
  // The idle spin has already logged its line, so the log is emptied first; ten silent frames then
  // show that the spin does not resume after a landing.
  tw.clearLog();
  tw.frames(10);
  EXPECT_EQ(tw.countLogged("Inside mini fan True"), 0);
}

TEST(SingleAnimationScript, AHelicopterWiredShortSaysSoOnceAndFliesWithoutItsRotor) {
  const char* const line =
      "error: HelliCopter needs seven children, an Animator on child 4 and a Rigidbody2D on child 6: its "
      "rotor "
      "does not turn";
  struct Case {
    const char* what;
    int children;
    bool wired;
  };
  // The first case has too few children, so its wiring flag has nothing to act on. The second has
  // all seven but lacks the two components.
  for (const Case& c : {Case{"three children", 3, true}, Case{"seven, nothing on 4 and 6", 7, false}}) {
    SCOPED_TRACE(c.what);
    TestWorld tw;
    RoomFixture room{tw};
    SingleAnimationScript& heli = prop(room, "HelliCopter", ride(), c.children, c.wired);
    tw.frames(3);
    EXPECT_EQ(tw.countLogged(line), 1);
    EXPECT_EQ(tw.countLogged("Inside mini fan True"), 0);
    // The ride must still run to its end without a rotor: the collider comes back on, and the
    // whole flight adds no second error line.
    room.tap({0, 0});
    tw.seconds(kRide + 0.1);
    EXPECT_TRUE(heli.gameObject().getComponent<Collider2D>()->enabled());
    EXPECT_EQ(tw.countLogged(line), 1);
  }
}

TEST(SingleAnimationScript, ARiderOnTheSeatCannotBeTakenOffWhileTheRideRuns) {
  TestWorld tw;
  CharacterFixture cast{tw};
  SingleAnimationScript& car = prop(cast.room, "Car", ride(), 2);
  Transform& seat = *car.transform().child(1)->child(0);
  CharacterManager* rider = nullptr;
  {
    auto batch = cast.room.batch();
    rider = &cast.inRoom("Zoe", {3, -4});
  }
  tw.frames(1);
  // The rider is put under the seat directly and the ride started by a call, so no dragging or
  // tapping is involved.
  rider->transform().setParent(&seat, false);
  car.StartActivity();
  // The lock is an event at time 0, so a couple of frames are enough for it to take effect.
  tw.frames(2);
  EXPECT_FALSE(rider->isAllowToDrag);
  // Carries the clip past 0.95, where the rider is released.
  tw.seconds(kRide);
  EXPECT_TRUE(rider->isAllowToDrag);
  EXPECT_EQ(
      tw.countLogged(
          "error: Car locks a rider in its clips but has no seat (child 1 with a child 0): riders stay free"),
      0);
}

TEST(SingleAnimationScript, APropThatLocksARiderWithoutASeatSaysSoOnce) {
  TestWorld tw;
  RoomFixture room{tw};
  // One child means there is no child 1 and so no seat. The clip holds both a lock and a release,
  // yet the whole ride may give only one line.
  prop(room, "Car", ride(), 1);
  tw.frames(1);
  room.tap({0, 0});
  tw.seconds(kRide + 0.1);
  EXPECT_EQ(
      tw.countLogged(
          "error: Car locks a rider in its clips but has no seat (child 1 with a child 0): riders stay free"),
      1);
}

TEST(SingleAnimationScript, AHammerBlowSoundsAndItsNumberFollowsOnePointFourSecondsLater) {
  TestWorld tw;
  RoomFixture room{tw};
  SingleAnimationScript& bell =
      prop(room, "Bell",
           {.name = "Fly", .length = 0.2f, .events = {{.time = 0.1f, .operation = "HammerParticle"}}}, 0);
  bell.hammerSound = silentClip(tw.world(), "bong");
  bell.numberSound = silentClip(tw.world(), "three");
  tw.frames(1);
  room.tap({0, 0});
  tw.seconds(0.2);
  EXPECT_EQ(soundsStarted(tw.world()).back(), "bong@SoundManager");
  // The blow falls at 0.1, so the number is due at 0.1 + 1.4 = 1.5. This wait ends at 1.35, when
  // the blow must still be the latest sound; the next one ends at 1.55, when the number must have
  // followed.
  tw.seconds(1.15);
  EXPECT_EQ(soundsStarted(tw.world()).back(), "bong@SoundManager");
  tw.seconds(0.2);
  EXPECT_EQ(soundsStarted(tw.world()).back(), "three@SoundManager");
}

// The picker starts a prop before an instrument on the same object and does not remember it, so
// the instrument is neither started nor released.
TEST(SingleAnimationScript, StartsBeforeAnInstrumentOnTheSameObjectAndIsNotRemembered) {
  TestWorld tw;
  RoomFixture room{tw};
  SingleAnimationScript& prop_ = prop(room, "Bell", ride(), 0);
  {
    auto batch = room.batch();
    auto& drum = prop_.gameObject().addComponent<PlayDrumSoundScript>();
    drum.instrumentSound = silentClip(tw.world(), "dum");
  }
  tw.frames(1);
  room.touchDown({0, 0});
  // The whole list is compared, so a "dum" from the drum anywhere in it would fail the test.
  EXPECT_EQ(soundsStarted(tw.world()), (std::vector<std::string>{"click@SoundManager", "whirr@Bell"}));
  EXPECT_EQ(room.mover.tappedItem.get(), nullptr);
  room.release();
  tw.seconds(0.1);
  EXPECT_FALSE(CameraController::stop);
}

// A pop-up opened while a prop, an instrument or a door's half second runs: what ends under it
// wakes with the room, neither live under the pop-up nor dead after it.
TEST(SingleAnimationScript, AClipEndingUnderAPopUpLeavesThePropLiveOnceTheRoomWakes) {
  TestWorld tw;
  RoomFixture room{tw};
  SingleAnimationScript& heli = prop(room, "HelliCopter", ride(), 7);
  EnableDisableItems* items = nullptr;
  {
    auto batch = room.batch();
    items = &tw->createObject("Items").addComponent<EnableDisableItems>();
    items->tapObject = {heli.gameObject()};
    items->hasCameraController = false;
  }
  tw.frames(1);
  room.tap({0, 0});
  // The room is put to sleep with the ride already under way and the prop's collider off. The clip
  // keeps running and ends under the pop-up.
  items->DisableInteractiveItems();
  tw.seconds(kRide + 0.1);
  // In an awake room the landing turns the collider on. Here that has to wait until the items are
  // enabled again, and must not be lost meanwhile.
  EXPECT_FALSE(heli.gameObject().getComponent<Collider2D>()->enabled()) << "landed under the pop-up";
  items->EnableInteractiveItems();
  EXPECT_TRUE(heli.gameObject().getComponent<Collider2D>()->enabled());
}
