/*
 * Answers a loader's request with a native ad or an error event, and keeps the game objects
 * registered for an ad's parts.
 */
#include "platform/ads/native_ad.h"

namespace platform::ads {

bool NativeAd::registerPart(Part part, GameObject* object) {
  if (!object) return false;
  // Registering a part again adds a second entry; the first one stays.
  registered_.emplace_back(part, Ref<GameObject>(object));
  return true;
}

void AdLoader::loadAd(const AdRequest& request) {
  if (!native_) {
    network_.hub().dispatcher().post(
        *this, 0, [this] { onAdFailedToLoad.raise({"The ad loader was not asked for any ad format."}); });
    return;
  }
  network_.load(
      *this, "native", unit_, request, [this] { onNativeAdLoaded.raise(std::make_shared<NativeAd>(unit_)); },
      [this](const LoadAdError& error) { onAdFailedToLoad.raise(error); });
}

}  // namespace platform::ads
