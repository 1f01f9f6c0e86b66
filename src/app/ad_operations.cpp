/*
 * Maps operation names to plain functions that act on whichever ad manager is alive at the moment
 * of the call. Two templates turn member functions into such functions, one for each manager, and
 * a constant table pairs them with their names. Callers either walk the whole table or look up one
 * entry, then invoke its `call`.
 */
#include "app/ad_operations.h"

#include <algorithm>
#include <array>

#include "ads/mob_ads_network.h"
#include "ads/quillo_ads_manager.h"

namespace app {
namespace {

// The member function is a template argument, so each operation becomes its own captureless
// function that fits the table's plain pointer. The instance is read on each call, which lets the
// table stay valid while managers are destroyed and created again.
template <auto Operation>
bool onMediator() {
  if (!MobAdsNetwork::instance) return false;
  (MobAdsNetwork::instance.get()->*Operation)();
  // True means that the manager existed and the operation was invoked, not that an ad was loaded
  // or shown.
  return true;
}

template <auto Operation>
bool onSecondary() {
  if (!QuilloAdsManager::instance) return false;
  (QuilloAdsManager::instance.get()->*Operation)();
  return true;
}

// The array's size is deduced, so a new row needs no count to be changed. The casts pick the
// overload without parameters where a name has several. The last value decides whether the ad
// workload may draw the operation.
const std::array kOperations{
    AdOperation{"MobAdsNetwork.InitializeAds", onMediator<&MobAdsNetwork::InitializeAds>, true},
    AdOperation{"MobAdsNetwork.ShowBanner", onMediator<&MobAdsNetwork::ShowBanner>, true},
    AdOperation{"MobAdsNetwork.HideBanner", onMediator<&MobAdsNetwork::HideBanner>, true},
    AdOperation{"MobAdsNetwork.ShowCustomBanner", onMediator<&MobAdsNetwork::ShowCustomBanner>, true},
    AdOperation{"MobAdsNetwork.HideCustomBanner", onMediator<&MobAdsNetwork::HideCustomBanner>, true},
    AdOperation{"MobAdsNetwork.LoadInterstitial",
                onMediator<static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial)>, true},
    AdOperation{"MobAdsNetwork.ShowInterstitial", onMediator<&MobAdsNetwork::ShowInterstitial>, true},
    AdOperation{"MobAdsNetwork.ShowRewardedAd",
                onMediator<static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd)>, true},
    AdOperation{"MobAdsNetwork.CreateAndLoadRewardedAd", onMediator<&MobAdsNetwork::CreateAndLoadRewardedAd>,
                true},
    AdOperation{"MobAdsNetwork.ShowRewardedInterstitialAd",
                onMediator<&MobAdsNetwork::ShowRewardedInterstitialAd>, true},
    AdOperation{"MobAdsNetwork.ShowAppOpenAd", onMediator<&MobAdsNetwork::ShowAppOpenAd>, true},
    AdOperation{"MobAdsNetwork.LoadAppOpenAd", onMediator<&MobAdsNetwork::LoadAppOpenAd>, true},
    AdOperation{"MobAdsNetwork.RequestNativeAd", onMediator<&MobAdsNetwork::RequestNativeAd>, true},
    AdOperation{"MobAdsNetwork.ShowNativeAd", onMediator<&MobAdsNetwork::ShowNativeAd>, true},
    AdOperation{"MobAdsNetwork.HideNativeAd", onMediator<&MobAdsNetwork::HideNativeAd>, true},
    AdOperation{"MobAdsNetwork.RateUs", onMediator<&MobAdsNetwork::RateUs>, false},
    AdOperation{"QuilloAdsManager.LoadAds", onSecondary<&QuilloAdsManager::LoadAds>, true},
    AdOperation{"QuilloAdsManager.ShowBanner", onSecondary<&QuilloAdsManager::ShowBanner>, true},
    AdOperation{"QuilloAdsManager.HideBanner", onSecondary<&QuilloAdsManager::HideBanner>, true},
    AdOperation{"QuilloAdsManager.LoadInterstitial", onSecondary<&QuilloAdsManager::LoadInterstitial>, true},
    AdOperation{"QuilloAdsManager.ShowInterstitial", onSecondary<&QuilloAdsManager::ShowInterstitial>, true},
    AdOperation{"QuilloAdsManager.LoadRewardedAd", onSecondary<&QuilloAdsManager::LoadRewardedAd>, true},
    AdOperation{"QuilloAdsManager.ShowRewardedAd", onSecondary<&QuilloAdsManager::ShowRewardedAd>, true},
};

}  // namespace

std::span<const AdOperation> adOperations() {
  return kOperations;
}

// The match is exact and case-sensitive, and an unknown name gives null. A found pointer stays
// valid for the rest of the run because it points into the constant table.
const AdOperation* findAdOperation(std::string_view name) {
  auto it = std::find_if(kOperations.begin(), kOperations.end(),
                         [&](const AdOperation& o) { return o.name == name; });
  return it == kOperations.end() ? nullptr : &*it;
}

}  // namespace app
