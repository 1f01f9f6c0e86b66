/*
 * The ad methods each pass a member function pointer to one helper, which calls it on the current
 * mediator. The scene change bypasses the mediator.
 */
#include "ads/ads_calling_script.h"

#include "ads/mob_ads_network.h"
#include "core/named_scene.h"

namespace {
template <typename Call>
void forward(Call call) {
  // With no mediator alive the request is dropped silently, so callers need no check of their own.
  if (auto* ads = MobAdsNetwork::instance.get()) (ads->*call)();
}
}  // namespace

void AdsCallingScript::ChangeScene(const std::string& sceneName) {
  NamedScene::Load(sceneName);
}
void AdsCallingScript::ShowBanner() {
  forward(&MobAdsNetwork::ShowBanner);
}
void AdsCallingScript::HideBanner() {
  forward(&MobAdsNetwork::HideBanner);
}
void AdsCallingScript::ShowCustomBanner() {
  forward(&MobAdsNetwork::ShowCustomBanner);
}
void AdsCallingScript::HideCustomBanner() {
  forward(&MobAdsNetwork::HideCustomBanner);
}
void AdsCallingScript::ShowInterstitialAd() {
  forward(&MobAdsNetwork::ShowInterstitial);
}
void AdsCallingScript::ShowRewardedAd() {
  // The cast selects the overload without parameters, since a template cannot deduce its type from
  // an overloaded name.
  forward(static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd));
}
void AdsCallingScript::ShowRewawrdedInterstitialAd() {
  forward(&MobAdsNetwork::ShowRewardedInterstitialAd);
}
void AdsCallingScript::ShowAppOpenAd() {
  forward(&MobAdsNetwork::ShowAppOpenAd);
}
void AdsCallingScript::ShowNativeAd() {
  forward(&MobAdsNetwork::ShowNativeAd);
}
void AdsCallingScript::HideNativeAd() {
  forward(&MobAdsNetwork::HideNativeAd);
}
