/*
 * Loads the real bedroom scene and checks it as a player would meet it: first that everything is
 * wired and resting in its place, then that taps and drags have their effects. The fixture loads
 * the scene for each test, so the taps of one test never show in another. Input goes in as taps
 * and touches at pixels worked out from world positions, and results are read from the scene
 * objects, the recorded audio voices and the items' resting places.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/enable_disable_items.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "scenes/room_play.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/locker_object.h"

using namespace platform;
using namespace testing_support;

namespace {
class BedroomScene : public RoomScene {
 protected:
  BedroomScene() { load("3-Bedroom"); }

  // Looks through the voices held by the recording audio backend, so the test needs no sound to be
  // heard.
  bool playing(const std::string& clip) {
    for (const auto& v : tw->audio().recording()->voices())
      if (v.clip == clip) return true;
    return false;
  }
};
}  // namespace

TEST_F(BedroomScene, IsWiredAsARoomWithEverythingInItsPlace) {
  for (const std::string& line : tw.logLines()) ADD_FAILURE() << "logged while starting: " << line;
  ASSERT_NE(CameraController::instance.get(), nullptr);
  EXPECT_EQ(CameraController::instance->gameObject().getComponent<Camera>(), Camera::main(tw.world()));
  EXPECT_GT(CameraController::instance->maximum_CameraX, 5) << "the bedroom is wider than the screen";
  std::map<std::string, std::vector<std::string>> places;
  for (const StartPlace& s : starts) {
    EXPECT_FALSE(s.item->arrayOfAreasToCollideWith.empty()) << s.name << " can go nowhere";
    // Names are added in the order of starts, so the comparisons below check that order within
    // each place as well as the grouping.
    places[restingPlace(tw, s)].push_back(s.name);
  }
  EXPECT_EQ(places["closed cupboard"], (std::vector<std::string>{"Sock", "SockBlue"}));
  EXPECT_EQ(places["dispenser"], (std::vector<std::string>{"ToyDuck", "ToyRocket", "ToyBlock"}));
  EXPECT_EQ(places["start"], (std::vector<std::string>{"Pillow", "Book", "AlarmClock", "Slippers",
                                                       "RackDress0", "Glasses", "PartyHat", "GreenCup"}));

  EnableDisableItems& suspension = *EnableDisableItems::instance;
  EXPECT_EQ(suspension.lockers.size(), 1u);
  EXPECT_EQ(suspension.tapObject.size(), 9u + 7 * 7)
      << "the bed, the lamp, the toy box, the wardrobe, the rack's two arrows, the door, the story "
         "book and the photo frame, and the emoji panel of each of the seven (its smiley, five faces "
         "and its red cross)";
  // Each item that can be carried must be registered for dragging exactly as often as it appears
  // in the scene: a count that differs means one missing or one extra.
  EXPECT_EQ(suspension.dragObject.size(), starts.size());
  EXPECT_FALSE(tw->input().multiTouchEnabled());
}

TEST_F(BedroomScene, TheBedTheLampTheDrawerAndTheToyBoxAnswerTaps) {
  std::vector<std::string> blankets;
  for (int tap = 0; tap < 3; ++tap) {
    tapObject("Bed");
    blankets.push_back(tw->find("Bed")->getComponent<SpriteRenderer>()->sprite.name);
  }
  EXPECT_EQ(blankets,
            (std::vector<std::string>{"bedroom/bed_pink", "bedroom/bed_yellow", "bedroom/bed_blue"}));

  tapObject("NightLamp");
  EXPECT_TRUE(tw->find("LampGlow")->activeSelf());
  EXPECT_TRUE(playing("lullaby"));
  tapObject("NightLamp");
  // The lookup passes over inactive objects, so a null result means the glow was switched off.
  EXPECT_EQ(tw->find("LampGlow"), nullptr) << "no longer shown";
  EXPECT_FALSE(playing("lullaby"));

  const StartPlace& sock = find("Sock");
  tapObject("Drawer");
  EXPECT_EQ(tw->find("Drawer")->getComponent<LockerObject>()->CurrentState(), lockerState::open);
  // The sock began in the closed cupboard; once the drawer has had time to open, it must count as
  // lying at its start and be free to drag.
  tw.seconds(0.2);
  EXPECT_EQ(restingPlace(tw, sock), "start");
  EXPECT_TRUE(sock.item->isAllowToDrag);

  // A toy straight from the box into the finger, carried onto the bed.
  const Vec3 box = tw->find("ToyBox")->transform().position();
  // The view has to move before the pixel is worked out, since the same world point falls on
  // another pixel afterwards.
  look(box.x);
  tw.seconds(0.1);
  const Vec2 from = pixelOf(tw, box);
  tw->input().touchDown(0, from);
  tw.frames(1);
  const StartPlace& duck = find("ToyDuck");
  // One frame after the touch on the box, the finger must already hold the first toy of the
  // dispenser.
  ASSERT_EQ(ItemMover::selectedItem.get(), &duck.item->gameObject());
  tw->input().touchUp(0);
  tw.seconds(0.5);
  look(-5.2f);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, duck.item->transform().position()), pixelOf(tw, {-4.4f, -1.2f, 0}));
  // The toy hangs from a child of BedTop rather than from BedTop itself, hence the two steps up.
  EXPECT_EQ(duck.item->transform().parent()->parent(), &tw->find("BedTop")->transform());
}
