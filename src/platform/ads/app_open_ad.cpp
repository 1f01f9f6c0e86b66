/*
 * Presents an app-open ad at most once and raises its events from the network's callbacks.
 */
#include "platform/ads/app_open_ad.h"

namespace platform::ads {

void AppOpenAd::load(MainNetwork& network, Object& owner, const std::string& unit,
                     ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback) {
  loadWithCallback(network, owner,
                   orientation == ScreenOrientation::Portrait ? "appOpen.portrait" : "appOpen.landscape",
                   unit, request, std::move(callback));
}

void AppOpenAd::show() {
  // The refusal is posted with no delay, so its event comes from a later dispatcher pass and not
  // from inside show().
  if (destroyed_ || shown_) {
    network_.hub().dispatcher().post(
        *this, 0, [this] { onAdFailedToPresentFullScreenContent.raise({"The ad was already used."}); });
    return;
  }
  // Set before presenting and not reset, so a failed presentation uses up the ad too.
  shown_ = true;
  // Dismissal raises the same event whatever the player's outcome was.
  network_.present(
      *this, unit_, [this](const AdError& error) { onAdFailedToPresentFullScreenContent.raise(error); },
      [this] {
        onAdDidPresentFullScreenContent.raise();
        onAdDidRecordImpression.raise();
        onPaidEvent.raise({1000, "USD"});
      },
      [this](PlayerOutcome) { onAdDidDismissFullScreenContent.raise(); });
}

}  // namespace platform::ads
