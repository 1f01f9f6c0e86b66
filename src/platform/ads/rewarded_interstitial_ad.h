#pragma once
// RewardedInterstitialAd: a main-network rewarded interstitial, loaded statically with a callback
// that receives the ad or an error. show() takes the reward callback, run when the player watches
// to the end. After destroy() it does not show.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/internal/full_screen_load.h"
#include "platform/ads/rewarded_ad.h"

namespace platform::ads {

class RewardedInterstitialAd : public Object {
 public:
  RewardedInterstitialAd(MainNetwork& network, std::string unit)
      : network_(network), unit_(std::move(unit)) {}
  RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;

  static void load(MainNetwork& network, Object& owner, const std::string& unit, const AdRequest& request,
                   LoadCallback<RewardedInterstitialAd> callback);

  Event<const AdError&> onAdFailedToPresentFullScreenContent;
  Event<> onAdDidPresentFullScreenContent;
  Event<> onAdDidDismissFullScreenContent;
  Event<const AdValue&> onPaidEvent;

  void show(std::function<void(const Reward&)> rewardCallback);
  void destroy() { destroyed_ = true; }

  const std::string& unit() const { return unit_; }

 private:
  MainNetwork& network_;
  std::string unit_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform::ads
