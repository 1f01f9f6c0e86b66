/*
 * Taps a door that passes each tap on to a separate wardrobe object, and checks that the open and
 * closed door objects swap and that the matching sound starts. A second tappable has no wardrobe
 * set, so its tap must end in a log line.
 */
#include "world/closet_tap_script.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "support/room_fixture.h"
#include "world/closet_script.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

TEST(ClosetTapScript, TappingTheWardrobeTwiceOpensThenClosesItWithItsSounds) {
  TestWorld tw;
  RoomFixture room(tw);
  ClosetScript* closet;
  {
    auto batch = room.batch();
    auto& wardrobe = tw->createObject("Wardrobe");
    closet = &wardrobe.addComponent<ClosetScript>();
    closet->openDoor = tw->createObject("OpenDoor", &wardrobe.transform());
    closet->closeDoor = tw->createObject("ClosedDoor", &wardrobe.transform());
    closet->openDoor->setActive(false);
    // 441 zero samples are a hundredth of a second of silence at 44100 samples per second; the
    // clip names are what the recording is compared by.
    closet->openClosetSound = tw->audio().makeClip("open", std::vector<std::int16_t>(441, 0));
    closet->closeClosetSound = tw->audio().makeClip("close", std::vector<std::int16_t>(441, 0));
    room.pickable("Door", {0, 0}).addComponent<ClosetTapScript>().parentObject = wardrobe;
    room.pickable("Handle", {3, 0}).addComponent<ClosetTapScript>();  // forgot its wardrobe
  }
  tw.frames(1);
  room.tap({0, 0});
  EXPECT_TRUE(closet->openDoor->activeSelf());
  EXPECT_FALSE(closet->closeDoor->activeSelf());
  room.tap({0, 0});
  EXPECT_FALSE(closet->openDoor->activeSelf());
  EXPECT_TRUE(closet->closeDoor->activeSelf());
  // Read before the handle is tapped, so the two starts belong to the door's two taps.
  const auto starts = tw->audio().recording()->starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].clip, "open");
  EXPECT_EQ(starts[1].clip, "close");
  room.tap({3, 0});
  EXPECT_TRUE(tw.logged("ClosetTapScript on 'Handle' has no wardrobe to open"));
}
