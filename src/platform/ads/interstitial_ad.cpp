/*
 * Loads and shows one interstitial unit through the network, turning its answers into events. A
 * ready flag links the two steps: a filled load sets it, and a new load or a show clears it.
 */
#include "platform/ads/interstitial_ad.h"

namespace platform::ads {

InterstitialAd::InterstitialAd(MainNetwork& network, std::string unit)
    : network_(network), unit_(std::move(unit)) {
  network_.record("interstitial.create", unit_);
}

void InterstitialAd::loadAd(const AdRequest& request) {
  if (destroyed_) return;
  loaded_ = false;
  // Answers to earlier loads become stale: after two calls the first answer holds 1 against a
  // count of 2 and is dropped.
  const std::uint64_t generation = ++loadGeneration_;
  auto current = [this, generation] { return !destroyed_ && generation == loadGeneration_; };
  network_.load(
      *this, "interstitial", unit_, request,
      [this, current] {
        if (!current()) return;
        loaded_ = true;
        onAdLoaded.raise();
      },
      [this, current](const LoadAdError& error) {
        if (current()) onAdFailedToLoad.raise(error);
      });
}

void InterstitialAd::show() {
  if (!isLoaded() || network_.hub().presenter().showing()) return;
  loaded_ = false;
  network_.present(
      *this, unit_, nullptr, [this] { onAdOpening.raise(); }, [this](PlayerOutcome) { onAdClosed.raise(); });
}

void InterstitialAd::destroy() {
  network_.record("interstitial.destroy", unit_);
  destroyed_ = true;
}

}  // namespace platform::ads
