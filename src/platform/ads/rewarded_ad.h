#pragma once
// RewardedAd: a main-network rewarded ad of one unit. Shown once loaded; a player who watches it to
// the end earns the reward before it closes, one who closes it early only closes it. Showing an ad
// that is not loaded, or while another is on screen, reports a failure to show.
#include <cstdint>
#include <string>

#include "platform/ads/ad_request.h"
#include "platform/ads/main_network.h"
#include "platform/event.h"

namespace platform::ads {

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardedAd : public Object {
 public:
  RewardedAd(MainNetwork& network, std::string unit);
  RewardedAd(const RewardedAd&) = delete;

  Event<> onAdLoaded;
  Event<const LoadAdError&> onAdFailedToLoad;
  Event<> onAdOpening;
  Event<const AdError&> onAdFailedToShow;
  Event<const Reward&> onUserEarnedReward;
  Event<> onAdClosed;

  void loadAd(const AdRequest& request);
  bool isLoaded() const { return loaded_; }
  void show();

  const std::string& unit() const { return unit_; }

 private:
  MainNetwork& network_;
  std::string unit_;
  bool loaded_ = false;
  std::uint64_t loadGeneration_ = 0;
};

}  // namespace platform::ads
