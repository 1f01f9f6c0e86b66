#pragma once
// InterstitialAd: a main-network full-screen ad of one unit. A loaded ad can be shown once; it is
// then played by the world's full-screen presenter and reports closing when the player is done.
// After destroy() it neither loads nor shows. Events are raised on the main thread.
#include <cstdint>
#include <string>

#include "platform/ads/ad_request.h"
#include "platform/ads/main_network.h"
#include "platform/event.h"

namespace platform::ads {

class InterstitialAd : public Object {
 public:
  InterstitialAd(MainNetwork& network, std::string unit);
  InterstitialAd(const InterstitialAd&) = delete;

  Event<> onAdLoaded;
  Event<const LoadAdError&> onAdFailedToLoad;
  Event<> onAdOpening;
  Event<> onAdClosed;

  void loadAd(const AdRequest& request);
  bool isLoaded() const { return loaded_ && !destroyed_; }
  // Shows a loaded ad when no other full-screen ad is on screen; otherwise does nothing.
  void show();
  void destroy();

  const std::string& unit() const { return unit_; }

 private:
  MainNetwork& network_;
  std::string unit_;
  bool loaded_ = false;
  bool destroyed_ = false;
  std::uint64_t loadGeneration_ = 0;
};

}  // namespace platform::ads
