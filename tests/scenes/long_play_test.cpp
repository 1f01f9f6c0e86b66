// Long random play in every room with things to carry: after every stream each character stands in
// the room or waits in the bar, and every thing is somewhere a child can find it again.
//
// CI plays a few seeds that once met lost characters and things. To look wider, set
// PLAYHOUSE_LONG_PLAY="SEEDS TOUCHES" (for instance "60 4000": seeds 1 to 60, 4000 touches each).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/character_manager.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr int kStream = 500;  // touches between two checks

struct Sweep {
  std::vector<std::uint64_t> seeds;
  int touches;
};

Sweep sweepToRun(std::vector<std::uint64_t> seeds, int touches) {
  if (const char* wide = std::getenv("PLAYHOUSE_LONG_PLAY")) {
    std::istringstream in(wide);
    int count = 0;
    if (!(in >> count >> touches) || count < 1 || touches < 1) {
      ADD_FAILURE() << "PLAYHOUSE_LONG_PLAY=\"" << wide << "\" is not \"SEEDS TOUCHES\"";
      return {};
    }
    seeds.clear();
    for (int s = 1; s <= count; ++s) seeds.push_back(std::uint64_t(s));
  }
  return {seeds, touches};
}

// What is wrong in the room now, one line each; empty when all is well.
std::vector<std::string> problems(TestWorld& tw, const std::vector<StartPlace>& starts) {
  std::vector<std::string> out;
  if (ItemMover::selectedItem) out.push_back("still carrying " + ItemMover::selectedItem->name);
  for (CharacterManager* c : tw->findObjectsOfType<CharacterManager>(true)) {
    const std::string place = characterPlace(tw, *c);
    if (place != "bar" && place != "ground" && place != "area")
      out.push_back(c->gameObject().name + ": " + place);
  }
  for (const StartPlace& s : starts) {
    const std::string place = restingPlace(tw, s);
    if (!accountedFor(place)) out.push_back(s.name + ": " + place);
  }
  for (const std::string& line : tw.logLines())
    if (line.rfind("error: ", 0) == 0) out.push_back(line);
  return out;
}

// Plays every seed to its end or its first broken check, then fails once with all that went wrong,
// so one run shows every failing seed of the room.
void play(const char* scene, const Sweep& sweep) {
  std::vector<std::string> failures;
  std::string failingSeeds;
  for (std::uint64_t seed : sweep.seeds) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    keepInTheRoom(tw);
    const std::vector<StartPlace> starts = startPlaces(tw);
    Random random(seed);
    for (int done = 0; done < sweep.touches;) {
      const int stream = std::min(kStream, sweep.touches - done);
      childPlay(tw, random, stream);
      done += stream;
      tw.seconds(1.5);
      const std::vector<std::string> wrong = problems(tw, starts);
      for (const std::string& w : wrong)
        failures.push_back(std::string(scene) + ", seed " + std::to_string(seed) + ", after " +
                           std::to_string(done) + " touches: " + w);
      if (!wrong.empty()) {
        failingSeeds += " " + std::to_string(seed);
        break;  // the rest of this seed plays on a broken room
      }
    }
  }
  std::string report;
  for (const std::string& f : failures) report += f + "\n";
  EXPECT_TRUE(failures.empty()) << report << scene << ": failing seeds:" << failingSeeds;
}

}  // namespace

TEST(LongPlay, TheKitchenKeepsItsFamilyAndItsThings) {
  play("2-Kitchen", sweepToRun({9, 19, 22, 31, 38, 41}, 3000));
}

TEST(LongPlay, TheBedroomKeepsItsFamilyAndItsThings) {
  play("3-Bedroom", sweepToRun({3, 13, 15, 28, 29, 35, 38, 47, 51}, 3000));
}

TEST(LongPlay, TheLivingRoomKeepsItsFamilyAndItsThings) {
  play("7-Living Room", sweepToRun({1, 4, 5, 11, 14, 16, 25, 26, 30}, 2000));
}
