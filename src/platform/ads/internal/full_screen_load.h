#pragma once
// The static load of the main network's callback-loaded formats (rewarded interstitial, app-open):
// on a later frame, while owner lives, the callback receives a new ad of the unit, or an error.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/main_network.h"

namespace platform::ads {

template <class Ad>
using LoadCallback = std::function<void(std::unique_ptr<Ad>, std::optional<AdError>)>;

template <class Ad>
void loadWithCallback(MainNetwork& network, Object& owner, const std::string& format, const std::string& unit,
                      const AdRequest& request, LoadCallback<Ad> callback) {
  auto shared = std::make_shared<LoadCallback<Ad>>(std::move(callback));
  network.load(
      owner, format, unit, request,
      [&network, unit, shared] { (*shared)(std::make_unique<Ad>(network, unit), std::nullopt); },
      [shared](const LoadAdError& error) { (*shared)(nullptr, AdError{error.message}); });
}

}  // namespace platform::ads
