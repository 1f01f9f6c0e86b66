// The padlocks on things and characters of the rooms are a child's (or a grown-up's) finger target:
// a tap a fingertip off the padlock's middle still opens the grown-up check, however small the
// padlock is drawn.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "scenes/room_play.h"
#include "ui/parental_gate.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Padlock {
  const char* scene;
  const char* lock;
};

constexpr Padlock kPadlocks[] = {
    {"7-Living Room", "LivingRoomGuestLock"},
    {"3-Bedroom", "BedroomSlippersLock"},
};

// Near the corner of a finger-sized square (some 80 pixels across) around the padlock's middle,
// past the edge of the padlock as drawn.
constexpr Vec2 kOffCentre{36, -36};

}  // namespace

TEST(RoomPadlocks, ATapAFingertipOffThePadlockOpensTheGrownUpCheck) {
  for (const Padlock& p : kPadlocks) {
    SCOPED_TRACE(p.lock);
    TestWorld tw(AdPacing::Off);
    ASSERT_TRUE(tw->loadSceneNow(p.scene));
    tw.seconds(8);  // the camera's opening tour
    GameObject* lock = tw->find(p.lock);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(ParentalGate::instance);

    const Vec2 at = pixelOf(tw, lock->transform().position()) + kOffCentre;
    tw->input().touchDown(0, at);
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(2);
    EXPECT_TRUE(ParentalGate::instance) << "tapped at " << at.x << ", " << at.y;
  }
}
