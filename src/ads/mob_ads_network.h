#pragma once
// MobAdsNetwork: the game's one ad mediator over the main ad network, a persistent singleton
// reached through `instance`. It starts the network once the device is online (retrying every 5 s
// of real time), keeps the switched-on formats loaded, shows and hides the two banners, and shows
// interstitials rotating over up to three units, falling back to the secondary network. It also
// keeps a rewarded ad, a rewarded interstitial, an app-open ad and a native ad (its panel filled on
// the frame after the ad arrives).
//
// Rewarded ads with actions: the success and failure pair belongs to the ad it was given for and is
// dropped when that ad closes or fails, so exactly one of them runs, or neither when the player
// closes early. A call while a full-screen ad is on screen fails at once and leaves the showing ad's
// pair alone. An action given with an owner runs only while that owner lives, so a reward never
// reaches an object of a scene that is gone.
#include <chrono>
#include <functional>
#include <memory>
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
  void Update() override;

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

  // --- rewarded, rewarded interstitial, app-open and native ads ---
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  // The same, with actions that run only while owner lives.
  void ShowRewardedAd(platform::Object& owner, std::function<void()> Success, std::function<void()> Fail);
  void ShowRewardedAd();
  void CreateAndLoadRewardedAd();
  void ShowRewardedInterstitialAd();
  void LoadRewardedInterstitialAd();
  void ShowAppOpenAd();
  void LoadAppOpenAd();
  // An app-open ad is held and less than four hours old.
  bool IsAppOpenAdAvailable();
  void ShowNativeAd();
  void HideNativeAd();
  void RequestNativeAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const platform::ads::AdError& error);
  void OnSuccess();
  void HandleRewardedAdClosed();
  void adLoadCallback(std::unique_ptr<platform::ads::RewardedInterstitialAd> ad,
                      std::optional<platform::ads::AdError> error);
  void UserEarnedRewardCallback();
  void HandleAdFailedToPresent(const platform::ads::AdError& error);
  void HandleAdDidPresent();
  void HandleAdDidDismiss();
  void HandlePaidEvent(const platform::ads::AdValue& value);
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const platform::ads::AdError& error);
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidRecordImpression();
  void HandleNativeAdLoaded(std::shared_ptr<platform::ads::NativeAd> ad);
  void HandleNativeAdFailedToLoad(const platform::ads::LoadAdError& error);

  static void ResetStatics();

 private:
  void OfferRewardedAd(platform::Object* owner, std::function<void()> Success, std::function<void()> Fail);
  // Runs one action of the pair (while its owner lives) and drops the pair.
  void RunAndDropActions(bool success);
  void DropActions();
  void SubscribeRewardedAd(platform::ads::RewardedAd& ad);
  void UnsubscribeRewardedAd(platform::ads::RewardedAd& ad);
  void UnsubscribeRewardedInterstitial();
  // Fills the native panel from the ad that arrived.
  void FillNativePanel();
  platform::Routine RequestNativeAdAfterPause();
  // Keeps an ad object alive to the next frame: its own event may be what let it go.
  template <class T>
  void retire(platform::ads::AdHandle<T>& handle) {
    if (handle) retired_.push_back(handle.share());
    handle.reset();
  }
  void OnInitializationComplete();
  void RequestBanner();
  void RequestCustomBanner();
  void UnsubscribeInterstitial();
  bool Reachable();

  bool personalisedRequested = false;

  // The rewarded ad on screen (it may have been replaced in `rewardedAd` meanwhile) and the owner
  // of its actions, when they were given with one.
  std::shared_ptr<platform::ads::RewardedAd> shownRewardedAd_;
  platform::Ref<platform::Object> actionsOwner_;
  bool actionsOwned_ = false;
  platform::ads::AdHandle<platform::ads::AdLoader> nativeLoader_;
  bool nativeRetryPending_ = false;
  std::vector<std::shared_ptr<platform::Object>> retired_;
};
