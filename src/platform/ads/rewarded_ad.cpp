/*
 * Drives one rewarded unit from load to reward through the network, raising an event at each
 * stage. A filled load makes it ready, and show() uses that up before presenting, so another show
 * needs another load.
 */
#include "platform/ads/rewarded_ad.h"

namespace platform::ads {

RewardedAd::RewardedAd(MainNetwork& network, std::string unit) : network_(network), unit_(std::move(unit)) {
  network_.record("rewarded.create", unit_);
}

void RewardedAd::loadAd(const AdRequest& request) {
  loaded_ = false;
  const std::uint64_t generation = ++loadGeneration_;
  network_.load(
      *this, "rewarded", unit_, request,
      [this, generation] {
        // A later loadAd has raised the count, so this answer is outdated and must not mark the ad
        // ready.
        if (generation != loadGeneration_) return;
        loaded_ = true;
        onAdLoaded.raise();
      },
      [this, generation](const LoadAdError& error) {
        if (generation == loadGeneration_) onAdFailedToLoad.raise(error);
      });
}

void RewardedAd::show() {
  if (!loaded_) {
    network_.hub().dispatcher().post(*this, 0, [this] { onAdFailedToShow.raise({"The ad is not loaded."}); });
    return;
  }
  loaded_ = false;
  network_.present(
      *this, unit_, [this](const AdError& error) { onAdFailedToShow.raise(error); },
      [this] { onAdOpening.raise(); },
      [this](PlayerOutcome outcome) {
        // The reward comes before closing, so a close handler can already rely on it.
        if (outcome == PlayerOutcome::Complete) onUserEarnedReward.raise({"Reward", 1});
        onAdClosed.raise();
      });
}

}  // namespace platform::ads
