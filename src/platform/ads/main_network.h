#pragma once
// MainNetwork: the simulator of the main ad network (initialisation and the banners on screen).
// Its ad formats are classes of their own (banner_view.h, interstitial_ad.h, rewarded_ad.h,
// rewarded_interstitial_ad.h, app_open_ad.h, native_ad.h); every answer comes through the world's
// ad dispatcher on a later frame, never inside the call that asked.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/ad_networks.h"
#include "platform/ads/ad_request.h"
#include "platform/object.h"

namespace platform::ads {

class BannerView;

// The network reports each mediation adapter's state; the game ignores it, so it carries nothing.
struct InitializationStatus {};

struct LoadAdError {
  std::string message;
};
struct AdError {
  std::string message;
};
// What a shown ad earned, reported by its paid event.
struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

class MainNetwork {
 public:
  explicit MainNetwork(AdNetworks& hub) : hub_(hub) {}

  // Completes after the network's init latency, unless the device is offline when asked or when
  // the answer comes, or the audience is not the child audience (then it never completes).
  // onComplete runs only while owner lives.
  void initialize(Object& owner, const Audience& audience,
                  std::function<void(const InitializationStatus&)> onComplete);
  bool initialized() const { return initialized_; }
  void setIosAppPauseOnBackground(bool pause) { iosAppPauseOnBackground_ = pause; }
  bool iosAppPauseOnBackground() const { return iosAppPauseOnBackground_; }

  AdNetworks& hub() { return hub_; }
  void record(std::string operation, std::string unit, const Audience& audience = {});

  // For the ad classes: answers the load of `format` (for the record) for unit on a later frame,
  // with filled() or failed(error), while ad lives. A request without the child audience fails.
  void load(Object& ad, const std::string& format, const std::string& unit, const AdRequest& request,
            std::function<void()> filled, std::function<void(const LoadAdError&)> failed);
  // For the ad classes: puts ad on the full-screen presenter and calls presented() on a later
  // frame, then ended(outcome) when the player is done. When it cannot be shown (another ad is on
  // screen, or the unit is set to fail) failed(error) is called on a later frame instead, if given.
  void present(Object& ad, const std::string& unit, std::function<void(const AdError&)> failed,
               std::function<void()> presented, std::function<void(PlayerOutcome)> ended);

  void addBanner(BannerView& banner);
  // Banners on screen, in creation order (none while a pop-up keeps them off).
  std::vector<BannerView*> visibleBanners() const;

 private:
  AdNetworks& hub_;
  bool initialized_ = false;
  bool iosAppPauseOnBackground_ = false;
  std::vector<Ref<BannerView>> banners_;
};

}  // namespace platform::ads
