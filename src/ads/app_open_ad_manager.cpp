/*
 * Loads an app-open ad, keeps it with its arrival time and shows it on request. An ad moves from
 * the load callback into ad, and after dismissal or a failed presentation into retired_, which
 * also starts the next load. A failed load is only logged; another attempt needs a new call to
 * LoadAd.
 */
#include "ads/app_open_ad_manager.h"

#include "ads/child_audience.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&AppOpenAdManager::ResetStatics);
constexpr std::chrono::hours kLifetime{4};
}  // namespace

std::unique_ptr<AppOpenAdManager>& AppOpenAdManager::instance() {
  static std::unique_ptr<AppOpenAdManager> shared;
  return shared;
}

void AppOpenAdManager::ResetStatics() {
  instance().reset();
}

AppOpenAdManager& AppOpenAdManager::Instance(platform::World& world) {
  std::unique_ptr<AppOpenAdManager>& shared = instance();
  // A different world replaces the manager, because world_ is a reference fixed at construction.
  // References returned for the earlier world are invalid from then on.
  if (!shared || &shared->world_ != &world) shared.reset(new AppOpenAdManager(world));
  return *shared;
}

void AppOpenAdManager::LoadAd() {
  platform::ads::AppOpenAd::load(
      world_.ads().main(), *this, AD_UNIT_ID, platform::ads::ScreenOrientation::Portrait,
      platform::ads::AdRequest{ChildAudience(world_)},
      [this](std::unique_ptr<platform::ads::AppOpenAd> loaded, std::optional<platform::ads::AdError> error) {
        // Cleared before the result is examined, so a failed load frees the retired ads too.
        retired_.clear();
        if (error || !loaded) {
          platform::log::info("Failed to load the ad. (reason: " + (error ? error->message : "") + ")");
          return;
        }
        ad = std::move(loaded);
        loadTime = world_.app().utcNow();
      });
}

bool AppOpenAdManager::IsAdAvailable() const {
  // The age counts from arrival, not from the request. An ad that arrived at 08:00 is refused from
  // exactly 12:00.
  return ad && loadTime && world_.app().utcNow() - *loadTime < kLifetime;
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  platform::ads::AppOpenAd& shown = *ad;
  shown.onAdDidDismissFullScreenContent.subscribe(*this, [this] {
    platform::log::info("Closed app open ad");
    isShowingAd = false;
    Dropped();
  });
  shown.onAdFailedToPresentFullScreenContent.subscribe(*this, [this](const platform::ads::AdError& error) {
    platform::log::info("Failed to present the ad (reason: " + error.message + ")");
    Dropped();
  });
  shown.onAdDidPresentFullScreenContent.subscribe(*this, [this] {
    platform::log::info("Displayed app open ad");
    isShowingAd = true;
  });
  shown.onAdDidRecordImpression.subscribe(*this, [] { platform::log::info("Recorded ad impression"); });
  shown.onPaidEvent.subscribe(*this, [](const platform::ads::AdValue& value) {
    platform::log::info("Received paid event. (currency: " + value.currencyCode +
                        ", value: " + std::to_string(value.valueMicros));
  });
  shown.show();
}

void AppOpenAdManager::Dropped() {
  // Moved aside rather than destroyed, because this runs inside one of the ad's own events and the
  // object must outlive that call.
  retired_.push_back(std::move(ad));
  ad.reset();
  loadTime.reset();
  LoadAd();
}
