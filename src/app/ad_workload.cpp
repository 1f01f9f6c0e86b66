/*
 * Exercises the ad managers with random operations, network behaviour, connection changes and
 * object replacement, then checks that everything comes to rest. Each round of `run` takes one
 * weighted action and lets a few frames pass, so answers arrive at varied moments. Rewarded shows
 * are tied to a receiver object that is replaced now and then, and static counters record actions
 * that run after their receiver was destroyed. `settle` is meant to follow `run`: it waits for the
 * network to go quiet and reports the first condition that does not hold.
 */
#include "app/ad_workload.h"

#include <array>
#include <vector>

#include "ads/ads_setup.h"
#include "app/ad_operations.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"

namespace app {
namespace {

using platform::ads::NetworkKind;

platform::globals::ResetRegistration reset([] {
  AdWorkload::rewardActionsRun = 0;
  AdWorkload::rewardActionsOnDeadReceivers = 0;
});

constexpr double kSettleSeconds = 60;
constexpr double kFrameSeconds = 1.0 / 60;

std::string seconds(float s) {
  return std::to_string(s);
}

}  // namespace

void AdWorkload::run(int rounds, const Frames& frames) {
  // Objects are created only when both managers are absent; with just one present, the operations
  // of the other simply return false.
  if (!MobAdsNetwork::instance && !QuilloAdsManager::instance) recreateObjects(frames);
  std::vector<const AdOperation*> operations;
  for (const AdOperation& o : adOperations())
    if (o.asksTheNetwork) operations.push_back(&o);
  // Gives the first rewarded show an owner, since showRewardedWithActions does nothing without
  // one.
  replaceReceiver();
  for (int i = 0; i < rounds; ++i) {
    // The pick runs from 0 to 99, so the thresholds read as percentages: 8 rewarded shows, 2
    // receiver changes, 45 operations, 30 behaviour changes, 8 connection toggles, 6 close presses
    // and 1 recreation. A pick of 60, for instance, changes behaviour.
    const int pick = random_.range(0, 100);
    if (pick < 8) {
      showRewardedWithActions();
    } else if (pick < 10) {
      replaceReceiver();
    } else if (pick < 55) {
      operations[size_t(random_.range(0, int(operations.size())))]->call();
    } else if (pick < 85) {
      changeBehaviour();
    } else if (pick < 93) {
      world_.app().setReachability(world_.app().reachability() == platform::Reachability::NotReachable
                                       ? platform::Reachability::ViaCarrierData
                                       : platform::Reachability::NotReachable);
    } else if (pick < 99) {
      world_.ads().presenter().closePressed();
    } else if (!world_.ads().presenter().showing()) {
      // Skipped while a full-screen ad is up, so the managers are not destroyed in the middle of a
      // show; that round then only passes its frames.
      recreateObjects(frames);
    }
    // Zero to six frames, so several actions can also fall within the same frame.
    frames(random_.range(0, 7));
  }
}

void AdWorkload::changeBehaviour() {
  // The shipped units.
  static const std::array<std::pair<NetworkKind, const char*>, 10> kUnits{{
      {NetworkKind::Main, "ca-app-pub-3940256099942544/6300978111"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/1033173712"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/8691691433"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/5224354917"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/5354046379"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/3419835294"},
      {NetworkKind::Main, "ca-app-pub-3940256099942544/2247696110"},
      {NetworkKind::Secondary, "Banner_Android"},
      {NetworkKind::Secondary, "Interstitial_Android"},
      {NetworkKind::Secondary, "Rewarded_Android"},
  }};
  static const std::array<const char*, 3> kOutcomes{"complete", "skip", "close"};
  const auto& [network, unit] = kUnits[size_t(random_.range(0, int(kUnits.size())))];
  std::string key, value;
  switch (random_.range(0, 7)) {
    case 0:
      key = "latency", value = seconds(random_.range(0.0f, 1.5f));
      break;
    case 1:
      // One draw in five refuses the fill, which leaves most requests able to succeed.
      key = "fill", value = random_.range(0, 5) == 0 ? "no" : "yes";
      break;
    case 2:
      key = "load-error", value = random_.range(0, 4) == 0 ? "Internal error." : "";
      break;
    case 3:
      key = "show-error", value = random_.range(0, 6) == 0 ? "The player broke." : "";
      break;
    case 4:
      key = "length", value = seconds(random_.range(0.0f, 3.0f));
      break;
    case 5:
      key = "close-after", value = seconds(random_.range(0.0f, 3.0f));
      break;
    default:
      key = "outcome", value = kOutcomes[size_t(random_.range(0, 3))];
      break;
  }
  world_.ads().config().set(network, std::string(unit), key, value);
}

void AdWorkload::replaceReceiver() {
  if (platform::GameObject* old = receiver_.object.get()) world_.destroy(*old);
  // Callbacks already handed out share this flag, so they see the change even after `receiver_` is
  // overwritten below. On the first call there is no flag yet.
  if (receiver_.alive) *receiver_.alive = false;  // dead from now on, whatever the frame
  receiver_ = {world_.createObject("RewardReceiver"), std::make_shared<bool>(true)};
}

void AdWorkload::showRewardedWithActions() {
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  platform::GameObject* owner = receiver_.object.get();
  if (!ads || !owner) return;
  // The flag is captured by shared ownership, so it can still be read once the receiver is gone.
  // The same action serves as both the reward and the no-ad callback, so either outcome is
  // counted.
  auto ran = [alive = receiver_.alive] {
    ++rewardActionsRun;
    if (!*alive) ++rewardActionsOnDeadReceivers;
  };
  ads->ShowRewardedAd(*owner, ran, ran);
}

void AdWorkload::recreateObjects(const Frames& frames) {
  for (platform::Object* manager : std::initializer_list<platform::Component*>{
           MobAdsNetwork::instance.get(), QuilloAdsManager::instance.get()})
    if (manager) world_.destroy(static_cast<platform::Component*>(manager)->gameObject());
  // A frame passes between destruction and creation, because a new manager that still finds the
  // old one in `instance` would remove itself.
  frames(1);
  CreateAdObjects(world_);
}

std::optional<std::string> AdWorkload::settle(platform::World& world, const Frames& frames) {
  // The last toggle may have left the device offline, so the connection is restored before
  // waiting.
  world.app().setReachability(platform::Reachability::ViaLocalAreaNetwork);
  platform::ads::AdNetworks& ads = world.ads();
  // Waits at most about 3600 frames, 60 seconds at 60 frames a second, and stops at once if
  // nothing is showing or pending.
  for (int i = 0; i < int(kSettleSeconds / kFrameSeconds); ++i) {
    if (!ads.presenter().showing() && ads.dispatcher().pending() == 0) break;
    frames(1);
  }
  if (ads.presenter().showing()) return "a full-screen ad is still on screen";
  if (ads.dispatcher().pending() > 0)
    return std::to_string(ads.dispatcher().pending()) + " ad network answers are still pending";
  if (rewardActionsOnDeadReceivers > 0)
    return std::to_string(rewardActionsOnDeadReceivers) + " rewarded actions reached a destroyed receiver";
  // Shows freeze time at 0, so any scale other than 1 here means that a freeze was not lifted.
  if (world.time().timeScale != 1)
    return "the time scale is " + std::to_string(world.time().timeScale) + ", not 1";
  return std::nullopt;
}

}  // namespace app
