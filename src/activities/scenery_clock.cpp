#include "activities/scenery_clock.h"

#include "core/enable_disable_items.h"
#include "platform/world.h"

namespace {
// Frame deltas of 1/60 s add up with rounding error; a pause of 2 s must end after 120 frames.
constexpr double kSlack = 1e-6;
}  // namespace

SceneryClock::Tick SceneryClock::tick(const platform::World& world) {
  const bool frozen = EnableDisableItems::RoomSuspended();
  Tick t{.delta = frozen ? 0 : world.time().deltaTime, .frozen = frozen, .changed = frozen != frozen_};
  frozen_ = frozen;
  now_ += t.delta;
  return t;
}

platform::WaitAwaiter SceneryClock::wait(double seconds) const {
  const double until = now_ + seconds - kSlack;
  return platform::waitUntil([this, until] { return now_ >= until; });
}

platform::Routine raiseAfter(const SceneryClock& clock, double seconds, bool& flag) {
  co_await clock.wait(seconds);
  flag = true;
}
