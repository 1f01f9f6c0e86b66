/*
 * Builds worlds from command line options and checks their clocks. A headless world starts at the
 * given time, or at one derived from the seed, and advances only with its frames; a windowed one
 * follows the system clock.
 */
#include "app/world_setup.h"

#include <gtest/gtest.h>

#include "platform/scoped_temp_dir.h"

namespace {

using namespace std::chrono;

TEST(WorldSetup, HeadlessClockComesFromTheCommandLineAndMovesWithTheRun) {
  testing_support::ScopedTempDir dir;
  const auto given = sys_days(year(2030) / 6 / 1) + hours(12);
  struct Case {
    std::uint64_t seed;
    std::optional<system_clock::time_point> clock;
    system_clock::time_point start;
  };
  // Without a clock the start is 2024 plus the seed in seconds. For 2^31 + 5 the wrap leaves 5.
  const std::vector<Case> cases = {
      {1, std::nullopt, sys_days(year(2024) / 1 / 1) + seconds(1)},
      {7, given, given},
      // Seeds wrap, so the clock stays in years a calendar can show.
      {(std::uint64_t{1} << 31) + 5, std::nullopt, sys_days(year(2024) / 1 / 1) + seconds(5)},
  };
  for (const Case& c : cases) {
    app::Options options;
    options.headless = true;
    options.seed = c.seed;
    options.clock = c.clock;
    options.dataDir = dir.path();
    auto world = app::makeWorld(options);
    EXPECT_EQ(world->app().utcNow(), c.start) << c.seed;
    for (int i = 0; i < 90; ++i) world->frame(1.0 / 60);
    // 90 frames of 1/60 s make 1.5 s; rounding to milliseconds absorbs the error of adding
    // fractions.
    EXPECT_EQ(round<milliseconds>(world->app().utcNow() - c.start).count(), 1500) << c.seed;
  }
}

TEST(WorldSetup, TheWindowKeepsTheRealClock) {
  testing_support::ScopedTempDir dir;
  app::Options options;
  options.dataDir = dir.path();
  auto world = app::makeWorld(options);
  // The two readings enclose the world's, so no tolerance is needed.
  const auto before = system_clock::now();
  const auto now = world->app().utcNow();
  EXPECT_LE(before, now);
  EXPECT_LE(now, system_clock::now());
}

}  // namespace
