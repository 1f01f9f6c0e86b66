#pragma once
// The world a run plays in, made from the command line: process-wide game state reset to its
// defaults, the seed, the settings file in the data folder, reachability, the ad networks'
// behaviour, the frame size and, headless, a clock of the run's own. The caller loads the start scene.
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/options.h"
#include "platform/app_services.h"
#include "platform/world.h"

namespace app {

// Without --clock a headless run's UTC clock starts seed % kHeadlessClockSpan seconds after
// 2024-01-01T00:00:00Z, so one seed always asks the same grown-up question.
inline constexpr std::chrono::seconds kHeadlessClockSpan{std::int64_t{1} << 31};
platform::AppServices::TimePoint headlessClockStart(std::uint64_t seed);

std::unique_ptr<platform::World> makeWorld(const Options& options);

}  // namespace app
