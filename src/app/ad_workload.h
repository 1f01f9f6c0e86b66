#pragma once
// A random ad workload for reliability runs (`ads random N SEED` in replay scripts, and the ads
// reliability test): N rounds, each one ad operation of the managers, a change of a unit's
// behaviour (fill, errors, latency, length, the player's outcome), a reachability flip, a press of
// the close button, or now and then the ad objects destroyed and made again, with a few frames in
// between. The same seed plays the same workload.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/random.h"
#include "platform/world.h"

namespace app {

class AdWorkload {
 public:
  using Frames = std::function<void(int)>;

  AdWorkload(platform::World& world, std::uint64_t seed) : world_(world), random_(seed) {}

  // Makes the shipped ad objects when the world has none.
  void run(int rounds, const Frames& frames);

  // Goes online, lets every full-screen ad end and every answer arrive (at most a minute of real
  // time), then says what is wrong: a full-screen ad still up, answers still pending, a time scale
  // other than 1. Nothing when all is well.
  static std::optional<std::string> settle(platform::World& world, const Frames& frames);

 private:
  void changeBehaviour();
  void recreateObjects(const Frames& frames);

  platform::World& world_;
  platform::Random random_;
};

}  // namespace app
