#pragma once
// AppOpenAd: a main-network app-open ad for a screen orientation, loaded statically with a callback
// that receives the ad or an error. It records an impression and reports its paid event when
// presented. After destroy() it does not show.
#include <string>

#include "platform/ads/internal/full_screen_load.h"
#include "platform/event.h"

namespace platform::ads {

enum class ScreenOrientation { Portrait, Landscape };

class AppOpenAd : public Object {
 public:
  AppOpenAd(MainNetwork& network, std::string unit) : network_(network), unit_(std::move(unit)) {}
  AppOpenAd(const AppOpenAd&) = delete;

  static void load(MainNetwork& network, Object& owner, const std::string& unit,
                   ScreenOrientation orientation, const AdRequest& request, LoadCallback<AppOpenAd> callback);

  Event<> onAdDidDismissFullScreenContent;
  Event<const AdError&> onAdFailedToPresentFullScreenContent;
  Event<> onAdDidPresentFullScreenContent;
  Event<> onAdDidRecordImpression;
  Event<const AdValue&> onPaidEvent;

  void show();
  void destroy() { destroyed_ = true; }

  const std::string& unit() const { return unit_; }

 private:
  MainNetwork& network_;
  std::string unit_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform::ads
