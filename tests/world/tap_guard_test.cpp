/*
 * Runs three kinds of furniture through six situations and checks whether each accepts a tap.
 * Every combination gets a fresh world with the furniture, a second item and a UI panel; the
 * situation is set up, then StartActivity is called directly. A handled tap changes the furniture,
 * stops the camera and starts one sound, while a refused tap does none of these.
 */
#include "world/tap_guard.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"
#include "world/locker_object.h"
#include "world/state_changer_object.h"
#include "world/switcher_object.h"

using namespace platform;
using namespace testing_support;

namespace {

// A piece of furniture of one kind, with a sound for its tap; `changed` tells
// whether a tap did anything to it.
struct Furniture {
  const char* kind;
  // Adds the component with a single sound, so a handled tap starts exactly one, and returns it as
  // the TapActivity to start.
  std::function<TapActivity&(RoomFixture&, GameObject&)> make;
  std::function<bool(GameObject&)> changed;
};

const Furniture kFurniture[] = {
    {"cupboard",
     [](RoomFixture& room, GameObject& o) -> TapActivity& {
       auto& l = o.addComponent<LockerObject>();
       l.openingSound = silentClip(room.world, "creak");
       return l;
     },
     [](GameObject& o) { return o.getComponent<LockerObject>()->CurrentState() == lockerState::open; }},
    {"switch",
     [](RoomFixture& room, GameObject& o) -> TapActivity& {
       auto& s = o.addComponent<SwitcherObject>();
       s.tappingSound = silentClip(room.world, "click");
       return s;
     },
     [](GameObject& o) { return !o.getComponent<SwitcherObject>()->touchCount; }},
    {"state changer",
     [](RoomFixture& room, GameObject& o) -> TapActivity& {
       auto& s = o.addComponent<StateChangerObject>();
       // The switch counts as changed once touchCount is false, as it starts true. Here the count
       // starts at 0, and showing the one sprite leaves it at 1.
       s.isSpriteBased = true;
       s.arrayOfSpritesToChangeWith = {Sprite{"room/a"}};
       s.tappingSound = silentClip(room.world, "ding");
       return s;
     },
     [](GameObject& o) { return o.getComponent<StateChangerObject>()->touchCount != 0; }},
};

// Traces print these as numbers, from 0 for Free to 5 for UiSelectedWithoutTouch.
enum class Situation { Free, Disabled, Dragging, TouchOverUi, UiSelected, UiSelectedWithoutTouch };

}  // namespace

TEST(TapGuard, FurnitureIgnoresTapsThatAreNotForItWithoutASound) {
  // A selected UI object blocks the tap while a finger is down, but not without a touch.
  const std::pair<Situation, bool> situations[] = {
      {Situation::Free, true},        {Situation::Disabled, false},
      {Situation::Dragging, false},   {Situation::TouchOverUi, false},
      {Situation::UiSelected, false}, {Situation::UiSelectedWithoutTouch, true},
  };
  for (const Furniture& f : kFurniture)
    for (const auto& [situation, handled] : situations) {
      SCOPED_TRACE(testing::Message() << f.kind << ", situation " << static_cast<int>(situation));
      TestWorld tw;
      RoomFixture room(tw);
      GameObject& o = room.pickable("Furniture", {-6, 0});
      TapActivity& activity = f.make(room, o);
      GameObject& carried = room.pickable("Carried", {5, 0});
      GameObject& canvas = tw->createObject("Canvas");
      canvas.addComponent<Canvas>();
      GameObject& panel = tw->createObject("Panel", &canvas.transform());
      panel.addComponent<RectTransform>().sizeDelta = {300, 300};
      panel.addComponent<Image>();
      panel.setActive(situation == Situation::TouchOverUi);
      tw.frames(1);
      // Clearing the recording after the first frame leaves only sounds started from here on to be
      // counted.
      tw->audio().recording()->clear();

      // The cast goes from the activity interface across to the component's Behaviour side; the
      // reference form throws if the object has none.
      if (situation == Situation::Disabled) dynamic_cast<Behaviour&>(activity).setEnabled(false);
      if (situation == Situation::Dragging) ItemMover::selectedItem = carried;
      if (situation == Situation::UiSelected || situation == Situation::UiSelectedWithoutTouch)
        tw->eventSystem().setSelectedGameObject(&canvas);
      if (situation != Situation::UiSelectedWithoutTouch) {
        // Touching the middle of the screen, away from the furniture, over the panel when it is shown.
        tw->input().touchDown(0, {640, 360});
        // The frame lets the input take in the touch. The assertion then stops the test if no
        // touch is registered, since the refusals that depend on one would prove nothing.
        tw.frames(1);
        ASSERT_EQ(tw->input().touchCount(), 1);
      }
      // The finger is away from the furniture, so the activity has to be started by hand.
      activity.StartActivity();
      EXPECT_EQ(f.changed(o), handled);
      // No release follows, so the camera is still stopped here after a handled tap.
      EXPECT_EQ(CameraController::stop, handled);
      EXPECT_EQ(soundsStarted(tw.world()).size(), handled ? 1u : 0u);
    }
}
