#pragma once
// AppOpenAdManager: a keeper of one app-open ad of its own, apart from the mediator's, with the same
// four-hour age limit. It subscribes to the ad's events when it shows it, drops the ad when it is
// dismissed or fails to present, and loads the next one then. One shared instance per world, made
// on first use; its requests carry the child audience like every other.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/app_open_ad.h"
#include "platform/object.h"

namespace platform {
class World;
}

class AppOpenAdManager : public platform::Object {
 public:
  static constexpr const char* AD_UNIT_ID = "ca-app-pub-3940256099942544/3419835294";

  static AppOpenAdManager& Instance(platform::World& world);

  void LoadAd();
  void ShowAdIfAvailable();
  bool IsAdAvailable() const;

  static void ResetStatics();

 private:
  explicit AppOpenAdManager(platform::World& world) : world_(world) {}
  void Dropped();

  // The shared instance (a function's static, so it goes before the object registry at exit).
  static std::unique_ptr<AppOpenAdManager>& instance();

  platform::World& world_;
  std::shared_ptr<platform::ads::AppOpenAd> ad;
  bool isShowingAd = false;
  std::optional<std::chrono::system_clock::time_point> loadTime;
  // Ads let go inside their own events, freed when the next load answers.
  std::vector<std::shared_ptr<platform::ads::AppOpenAd>> retired_;
};
