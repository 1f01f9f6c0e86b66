#pragma once
// QuilloAdsManager: the persistent manager of the secondary ad network. It starts the network once
// at launch (no retry), preloads its banner, interstitial and rewarded units, shows its
// interstitial when the mediator has none ready, and freezes game time while one of its
// full-screen ads plays. It is the network's listener for initialisation, loads and shows.
#include <string>

#include "platform/ads/secondary_network.h"
#include "platform/behaviour.h"

class QuilloAdsManager : public platform::Behaviour {
  PLATFORM_COMPONENT(QuilloAdsManager)
 public:
  static inline platform::Ref<QuilloAdsManager> instance;

  // Private to the manager's code; the identifiers are set by the scene that holds it.
  bool _testMode = true;
  std::string _androidGameId;
  std::string _iOSGameId;

 private:
  std::string _gameId;

 public:
  bool BannerUsed = true;
  std::string _androidBannerId = "Banner_Android";
  std::string _iOSBannerId = "Banner_iOS";

 private:
  std::string _bannerAdUnitId;

 public:
  bool IntersitialUsed = true;
  std::string _androidInterstitialId = "Interstitial_Android";
  std::string _iOSInterstitialId = "Interstitial_iOS";

 private:
  std::string _interstitialAdUnitId;

 public:
  bool RewardedAdUsed = true;
  std::string _androidRewardedId = "Rewarded_Android";
  std::string _iOSRewardedId = "Rewarded_iOS";

 private:
  std::string _rewardedAdUnitId;

 public:
  void Awake() override;
  void Start() override;

  void InitializeAds();
  void LoadAds();
  void LoadBannerAd();
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void ShowInterstitial();
  void LoadRewardedAd();
  void ShowRewardedAd();

  void OnInitializationComplete();
  void OnInitializationFailed(platform::ads::InitializationError error, const std::string& message);
  void OnQuilloAdsAdLoaded(const std::string& adUnitId);
  void OnQuilloAdsFailedToLoad(const std::string& adUnitId, platform::ads::LoadError error,
                               const std::string& message);
  void OnQuilloAdsShowStart(const std::string& adUnitId);
  void OnQuilloAdsShowClick(const std::string& adUnitId);
  void OnQuilloAdsShowComplete(const std::string& adUnitId, platform::ads::ShowCompletionState state);
  void OnQuilloAdsShowFailure(const std::string& adUnitId, platform::ads::ShowError error,
                              const std::string& message);
  void OnBannerLoaded();
  void OnBannerError(const std::string& message);
  void OnBannerClicked();
  void OnBannerShown();
  void OnBannerHidden();

  // After a "No" to personalised ads: when anything was requested with personalisation, the
  // switched-on units are loaded again without.
  void RequestAgainWithoutPersonalisation();

  static void ResetStatics();

 private:
  void Load(const std::string& adUnitId);
  void Show(const std::string& adUnitId);
  // The child audience for the next request, remembering a personalised one.
  platform::ads::Audience RequestAudience();

  bool personalisedRequested = false;
};
