#include "ads/open_app_demo_script.h"

#include "ads/app_open_ad_manager.h"
#include "ads/mob_ads_network.h"
#include "core/families_config.h"

bool OpenAppDemoScript::AppOpenAdsAllowed() {
  // Without a mediator the families configuration decides, as it decides the shipped mediator's flag.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) return ads->appOpenAdUsed;
  return Families().appOpenAds;
}

void OpenAppDemoScript::Start() {
  if (AppOpenAdsAllowed()) AppOpenAdManager::Instance(world()).LoadAd();
}

void OpenAppDemoScript::ShowOpenAppAd() {
  if (AppOpenAdsAllowed()) AppOpenAdManager::Instance(world()).ShowAdIfAvailable();
}
