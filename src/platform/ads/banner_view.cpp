/*
 * Registers a banner with the main network, loads it through that network and reports the results
 * as events. Visibility is not stored but follows from the loaded, hidden and destroyed flags.
 */
#include "platform/ads/banner_view.h"

namespace platform::ads {

BannerView::BannerView(MainNetwork& network, std::string unit, AdSize size, AdPosition position)
    : network_(network), unit_(std::move(unit)), size_(size), position_(position) {
  network_.record("banner.create", unit_);
  network_.addBanner(*this);
}

void BannerView::loadAd(const AdRequest& request) {
  if (destroyed_) return;
  const std::uint64_t generation = ++loadGeneration_;
  // After a second loadAd the counter is 2, so the answer to load 1 no longer matches and is
  // ignored.
  auto current = [this, generation] { return !destroyed_ && generation == loadGeneration_; };
  network_.load(
      *this, "banner", unit_, request,
      [this, current] {
        if (!current()) return;
        loaded_ = true;
        onAdLoaded.raise();
      },
      [this, current](const LoadAdError& error) {
        // A failed reload leaves loaded_ alone, so a banner already on screen stays visible.
        if (current()) onAdFailedToLoad.raise(error);
      });
}

void BannerView::show() {
  network_.record("banner.show", unit_);
  hidden_ = false;
}

void BannerView::hide() {
  network_.record("banner.hide", unit_);
  hidden_ = true;
}

void BannerView::click() {
  if (!visible()) return;
  network_.record("banner.click", unit_);
  // Both events fall due at the same time, and the dispatcher keeps posting order, so opening
  // precedes closing.
  network_.hub().dispatcher().post(*this, 0, [this] { onAdOpening.raise(); });
  network_.hub().dispatcher().post(*this, 0, [this] { onAdClosed.raise(); });
}

void BannerView::destroy() {
  network_.record("banner.destroy", unit_);
  destroyed_ = true;
}

}  // namespace platform::ads
