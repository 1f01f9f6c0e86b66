/*
 * Loads rewarded interstitials through the shared callback loader and lets each ad object be shown
 * once. show() reports its progress as events, while the reward goes to the callback passed in.
 */
#include "platform/ads/rewarded_interstitial_ad.h"

namespace platform::ads {

void RewardedInterstitialAd::load(MainNetwork& network, Object& owner, const std::string& unit,
                                  const AdRequest& request, LoadCallback<RewardedInterstitialAd> callback) {
  loadWithCallback(network, owner, "rewardedInterstitial", unit, request, std::move(callback));
}

void RewardedInterstitialAd::show(std::function<void(const Reward&)> rewardCallback) {
  if (destroyed_ || shown_) {
    network_.hub().dispatcher().post(
        *this, 0, [this] { onAdFailedToPresentFullScreenContent.raise({"The ad was already used."}); });
    return;
  }
  // Set before the network is asked, so an attempt that fails because another ad is on screen uses
  // up the ad as well.
  shown_ = true;
  network_.present(
      *this, unit_, [this](const AdError& error) { onAdFailedToPresentFullScreenContent.raise(error); },
      [this] {
        onAdDidPresentFullScreenContent.raise();
        onPaidEvent.raise({1000, "USD"});
      },
      [this, rewardCallback = std::move(rewardCallback)](PlayerOutcome outcome) {
        // The reward is given before the dismissal event, and an empty callback is skipped.
        if (outcome == PlayerOutcome::Complete && rewardCallback) rewardCallback({"Reward", 1});
        onAdDidDismissFullScreenContent.raise();
      });
}

}  // namespace platform::ads
