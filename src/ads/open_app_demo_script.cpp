#include "ads/open_app_demo_script.h"

#include "ads/app_open_ad_manager.h"
#include "ads/mob_ads_network.h"
#include "core/families_config.h"
#include "platform/global_reset.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&OpenAppDemoScript::ResetStatics);
// How long after the menu starts an ad that has just loaded still counts as the game's opening.
constexpr double kOpeningSeconds = 4;
}  // namespace

void OpenAppDemoScript::ResetStatics() {
  shownAsTheGameOpened = false;
}

bool OpenAppDemoScript::AppOpenAdsAllowed() {
  // Without a mediator the families configuration decides, as it decides the shipped mediator's flag.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) return ads->appOpenAdUsed;
  return Families().appOpenAds;
}

void OpenAppDemoScript::Start() {
  if (!AppOpenAdsAllowed()) return;
  AppOpenAdManager::Instance(world()).LoadAd();
  if (showWhenLoaded && !shownAsTheGameOpened) {
    shownAsTheGameOpened = true;
    startRoutine(ShowAsTheGameOpens());
  }
}

void OpenAppDemoScript::ShowOpenAppAd() {
  if (AppOpenAdsAllowed()) AppOpenAdManager::Instance(world()).ShowAdIfAvailable();
}

platform::Routine OpenAppDemoScript::ShowAsTheGameOpens() {
  const double until = world().time().unscaledTime + kOpeningSeconds;
  platform::World& w = world();
  co_await platform::waitUntil([&w, until] {
    return AppOpenAdManager::Instance(w).IsAdAvailable() || w.time().unscaledTime >= until;
  });
  if (AppOpenAdManager::Instance(w).IsAdAvailable()) ShowOpenAppAd();
}
