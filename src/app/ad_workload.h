#pragma once
// A random ad workload for reliability runs (`ads random N SEED` in replay scripts, and the ads
// reliability test): N rounds, each one ad operation of the managers, a change of a unit's
// behaviour (fill, errors, latency, length, the player's outcome), a reachability flip, a press of
// the close button, or now and then the ad objects destroyed and made again, with a few frames in
// between. Some operations are rewarded ads with actions owned by a receiver object that is
// destroyed and made again now and then: an action that reaches a dead receiver is counted, and
// settle() reports it. The same seed plays the same workload.
#include <cstdint>
#include <functional>
#include <memory>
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

  // Rewarded actions run so far, and those that ran for a receiver already destroyed (never
  // expected), over every workload of the run.
  static inline long long rewardActionsRun = 0;
  static inline long long rewardActionsOnDeadReceivers = 0;

 private:
  void changeBehaviour();
  void recreateObjects(const Frames& frames);
  void showRewardedWithActions();

  // The objects that rewarded actions belong to, and whether each still lives.
  struct Receiver {
    platform::Ref<platform::GameObject> object;
    std::shared_ptr<bool> alive;
  };
  Receiver receiver_;
  void replaceReceiver();

  platform::World& world_;
  platform::Random random_;
};

}  // namespace app
