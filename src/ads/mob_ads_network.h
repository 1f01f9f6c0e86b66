#pragma once
// MobAdsNetwork: the game's one ad mediator over the main ad network, a persistent singleton
// reached through `instance`. It starts the network once the device is online (retrying every 5 s
// of real time), keeps the switched-on formats loaded, shows and hides the two banners, and shows
// interstitials rotating over up to three units, falling back to the secondary network.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/banner_status.h"
#include "platform/ads/ad_handle.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/app_open_ad.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/native_ad.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/ads/rewarded_interstitial_ad.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

class MobAdsNetwork : public platform::Behaviour {
  PLATFORM_COMPONENT(MobAdsNetwork)
 public:
  static inline platform::Ref<MobAdsNetwork> instance;

  BannerStatus statusOfBanner = BannerStatus::Show;
  BannerStatus statusOfCustomBanner = BannerStatus::Show;
  platform::Ref<platform::Canvas> nativeAdCanvas;
  std::string BannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string CustomBannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
  std::string RewardedInterstitialId = "ca-app-pub-3940256099942544/5354046379";
  std::string AppOpenId = "ca-app-pub-3940256099942544/3419835294";
  std::string NativeId = "ca-app-pub-3940256099942544/2247696110";
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  int interstitialCounter = 0;

 private:
  platform::ads::AdHandle<platform::ads::BannerView> bannerView;
  platform::ads::AdHandle<platform::ads::BannerView> customBannerView;
  platform::ads::AdHandle<platform::ads::InterstitialAd> interstitial;
  platform::ads::AdHandle<platform::ads::RewardedAd> rewardedAd;
  platform::ads::AdHandle<platform::ads::RewardedInterstitialAd> rewardedInterstitialAd;
  platform::ads::AdHandle<platform::ads::AppOpenAd> OpenAppAd;
  platform::ads::AdHandle<platform::ads::NativeAd> nativeAd;
  bool nativeAdLoaded = false;
  std::optional<std::chrono::system_clock::time_point> loadTime;
  bool isShowingAd = false;

 public:
  bool initialized = false;
  bool initializedCalled = false;
  bool bannerUsed = true;
  bool customBannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  bool rewardedInterstitialUsed = true;
  bool appOpenAdUsed = true;
  bool nativeAdUsed = true;

  // The native ad panel's parts; private to the mediator's code, set by the scene that holds it.
  platform::Ref<platform::GameObject> adNativePanel;
  platform::Ref<platform::RawImage> adIcon;
  platform::Ref<platform::RawImage> adChoices;
  platform::Ref<platform::Text> adHeadline;
  platform::Ref<platform::Text> adCallToAction;
  platform::Ref<platform::Text> adAdvertiser;
  std::function<void()> successAction;
  std::function<void()> failAction;

  void Awake() override;
  void Start() override;

  void InitializeAds();
  platform::Routine InitializeWithTimeDelay();
  platform::ads::AdRequest CreateAdRequest();

  void ShowBanner();
  void HideBanner();
  void ShowCustomBanner();
  void HideCustomBanner();

  void LoadInterstitial(int id);
  void LoadInterstitial();
  void ShowInterstitial();

  // Opens the store app's page of this game once a grown-up has passed the parental gate.
  void RateUs();
  // After a "No" to personalised ads: the banners and the interstitial, when any request went out
  // with personalisation, are requested again without.
  void RequestAgainWithoutPersonalisation();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const platform::ads::LoadAdError& error);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnCustomAdLoaded();
  void HandleOnCustomAdFailedToLoad(const platform::ads::LoadAdError& error);
  void HandleOnCustomAdOpened();
  void HandleOnCustomAdClosed();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const platform::ads::LoadAdError& error);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();

  static void ResetStatics();

 private:
  void OnInitializationComplete();
  void RequestBanner();
  void RequestCustomBanner();
  void UnsubscribeInterstitial();
  bool Reachable();

  bool personalisedRequested = false;
};
