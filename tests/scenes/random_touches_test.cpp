// A child let loose on the rooms: ten thousand random taps and short drags, shared between the
// kitchen and the bedroom, after which every thing must be somewhere a child can find it again.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "scenes/room_registration.h"
#include "support/test_world.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {
// Frames run about four times slower under AddressSanitizer: there the stream is a quarter as long,
// so the sanitizer run stays quick; the ordinary builds play all ten thousand touches.
#ifdef __SANITIZE_ADDRESS__
constexpr int kTouchesPerRoom = 1250;
#else
constexpr int kTouchesPerRoom = 5000;
#endif
constexpr int kChecks = 5;
}  // namespace

TEST(RandomTouches, TenThousandAcrossTheKitchenAndTheBedroomLoseNothing) {
  constexpr int kCheckEvery = kTouchesPerRoom / kChecks;
  Random random(20240601);
  for (const rooms::RoomEntry& room : rooms::registered()) {
    const char* scene = room.scene;
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    keepInTheRoom(tw);
    const std::vector<StartPlace> starts = startPlaces(tw);
    for (int done = 0; done < kTouchesPerRoom; done += kCheckEvery) {
      randomTouches(tw, random, kCheckEvery);
      tw.seconds(1.5);
      SCOPED_TRACE(testing::Message() << scene << " after " << done + kCheckEvery << " touches");
      EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
      for (const StartPlace& s : starts) {
        const std::string place = restingPlace(tw, s);
        EXPECT_TRUE(accountedFor(place)) << s.name << ": " << place;
      }
    }
    for (const std::string& line : tw.logLines())
      EXPECT_EQ(line.rfind("error: ", 0), std::string::npos) << line;
  }
}
