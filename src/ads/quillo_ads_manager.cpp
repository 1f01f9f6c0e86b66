/*
 * Takes the secondary ad network through initialisation, first loads, shows and the reloads that
 * follow. Awake claims the singleton slot and fixes the unit identifiers, Start initialises the
 * network, and the success callback requests the first ads. After that a full-screen unit that is
 * switched on keeps itself supplied, because the start of a show requests the next ad. Requests
 * take their audience from one helper, which also records personalised ones so that they can be
 * repeated after a refusal. Game time stops when a show starts and runs again when it completes.
 */
#include "ads/quillo_ads_manager.h"

#include "ads/child_audience.h"
#include "ads/persistent_singleton.h"
#include "core/full_screen_pacing.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&QuilloAdsManager::ResetStatics);
// The running platform's name on iOS devices.
constexpr std::string_view kIosPlayer = "iOS";
}  // namespace

using platform::ads::SecondaryNetwork;

void QuilloAdsManager::ResetStatics() {
  instance.reset();
}

void QuilloAdsManager::Awake() {
  // A duplicate leaves here with its unit identifiers still empty, since its object is already
  // switched off and handed over for destruction.
  if (!claimPersistentInstance(*this, instance)) return;
  _bannerAdUnitId = _androidBannerId;
  _interstitialAdUnitId =
      world().app().platform() == kIosPlayer ? _iOSInterstitialId : _androidInterstitialId;
  _rewardedAdUnitId = _androidRewardedId;
}

void QuilloAdsManager::Start() {
  InitializeAds();
}

void QuilloAdsManager::InitializeAds() {
  _gameId = _androidGameId;
  SecondaryNetwork& network = world().ads().secondary();
  // When the network is already initialised or unsupported, no callbacks are passed on, so this
  // call does not lead to LoadAds either.
  if (network.isInitialized() || !network.isSupported()) return;
  network.initialize(
      _gameId, _testMode, RequestAudience(), *this,
      {[this] { OnInitializationComplete(); },
       [this](auto error, const std::string& message) { OnInitializationFailed(error, message); }});
}

// Runs after initialisation and again when personalisation is withdrawn. Each switch governs one
// format, so turning one off leaves the other two loading.
void QuilloAdsManager::LoadAds() {
  if (BannerUsed) LoadBannerAd();
  if (IntersitialUsed) LoadInterstitial();
  if (RewardedAdUsed) LoadRewardedAd();
}

// Initialisation counts as a personalised request just as a load does. A non-personalised audience
// leaves the flag as it is, because an earlier personalised request may still need replacing.
platform::ads::Audience QuilloAdsManager::RequestAudience() {
  platform::ads::Audience audience = ChildAudience(world());
  if (!audience.nonPersonalizedAds) personalisedRequested = true;
  return audience;
}

void QuilloAdsManager::RequestAgainWithoutPersonalisation() {
  // Returning before the flag is cleared keeps the personalised request on record while the
  // network is not yet initialised.
  if (!personalisedRequested || !world().ads().secondary().isInitialized()) return;
  // Cleared before loading, because LoadAds asks for the audience afresh and RequestAudience may
  // raise the flag again. Clearing it afterwards would wipe out that new record.
  personalisedRequested = false;
  LoadAds();
}

void QuilloAdsManager::LoadBannerAd() {
  world().ads().secondary().bannerLoad(
      _bannerAdUnitId, RequestAudience(), *this,
      {[this] { OnBannerLoaded(); }, [this](const std::string& message) { OnBannerError(message); }});
}

void QuilloAdsManager::ShowBanner() {
  world().ads().secondary().bannerShow(
      _bannerAdUnitId, *this,
      {[this] { OnBannerClicked(); }, [this] { OnBannerHidden(); }, [this] { OnBannerShown(); }});
}

void QuilloAdsManager::HideBanner() {
  world().ads().secondary().bannerHide();
}

// Interstitial and rewarded loads share this path, and the identifier passed back tells them
// apart. The callbacks hold a bare `this`, so they may run only while the manager exists; it
// passes itself along as their owner.
void QuilloAdsManager::Load(const std::string& adUnitId) {
  world().ads().secondary().load(adUnitId, RequestAudience(), *this,
                                 {[this](const std::string& unit) { OnQuilloAdsAdLoaded(unit); },
                                  [this](const std::string& unit, auto error, const std::string& message) {
                                    OnQuilloAdsFailedToLoad(unit, error, message);
                                  }});
}

void QuilloAdsManager::Show(const std::string& adUnitId) {
  world().ads().secondary().show(
      adUnitId, *this,
      {[this](const std::string& unit) { OnQuilloAdsShowStart(unit); },
       [this](const std::string& unit) { OnQuilloAdsShowClick(unit); },
       [this](const std::string& unit, auto state) { OnQuilloAdsShowComplete(unit, state); },
       [this](const std::string& unit, auto error, const std::string& message) {
         OnQuilloAdsShowFailure(unit, error, message);
       }});
}

void QuilloAdsManager::LoadInterstitial() {
  Load(_interstitialAdUnitId);
}

void QuilloAdsManager::ShowInterstitial() {
  Show(_interstitialAdUnitId);
}

void QuilloAdsManager::LoadRewardedAd() {
  Load(_rewardedAdUnitId);
}

void QuilloAdsManager::ShowRewardedAd() {
  Show(_rewardedAdUnitId);
}

void QuilloAdsManager::OnInitializationComplete() {
  platform::log::info("Quillo Ads initialization complete.");
  LoadAds();
}

void QuilloAdsManager::OnInitializationFailed(platform::ads::InitializationError error,
                                              const std::string& message) {
  platform::log::info("Quillo Ads Initialization Failed: " + std::string(platform::ads::nameOf(error)) +
                      " - " + message);
}

void QuilloAdsManager::OnQuilloAdsAdLoaded(const std::string& adUnitId) {
  platform::log::info("Ad Loaded: " + adUnitId);
}

void QuilloAdsManager::OnQuilloAdsFailedToLoad(const std::string& adUnitId, platform::ads::LoadError error,
                                               const std::string& message) {
  platform::log::info("Error loading Ad Unit " + adUnitId + ": " + std::string(platform::ads::nameOf(error)) +
                      " - " + message);
}

void QuilloAdsManager::OnQuilloAdsShowStart(const std::string& adUnitId) {
  // The next ad is requested while this one is still starting, to give it the length of the ad to
  // load. For example, a start of "Interstitial_Android" with IntersitialUsed on loads that unit
  // again and leaves the rewarded one alone.
  if (adUnitId == _interstitialAdUnitId && IntersitialUsed) LoadInterstitial();
  if (adUnitId == _rewardedAdUnitId && RewardedAdUsed) LoadRewardedAd();
  // Interstitials are reported to the pacing both here and on completion; a rewarded show does not
  // touch it from this class.
  if (adUnitId == _interstitialAdUnitId) FullScreenPacing::OnScreen(world().time());
  world().time().timeScale = 0;
}

void QuilloAdsManager::OnQuilloAdsShowClick(const std::string&) {}

void QuilloAdsManager::OnQuilloAdsShowComplete(const std::string& adUnitId,
                                               platform::ads::ShowCompletionState state) {
  // Done for every unit and completion state, so a skipped ad also lifts the freeze set in
  // OnQuilloAdsShowStart. The scale becomes plain 1, not a remembered earlier value.
  world().time().timeScale = 1;
  if (adUnitId == _interstitialAdUnitId) FullScreenPacing::OnScreen(world().time());
  if (adUnitId == _rewardedAdUnitId && state == platform::ads::ShowCompletionState::Completed)
    platform::log::info("Quillo Ads Ad Completed");
}

void QuilloAdsManager::OnQuilloAdsShowFailure(const std::string& adUnitId, platform::ads::ShowError error,
                                              const std::string& message) {
  platform::log::info("Error showing Ad Unit " + adUnitId + ": " + std::string(platform::ads::nameOf(error)) +
                      " - " + message);
}

void QuilloAdsManager::OnBannerLoaded() {
  platform::log::info("Banner loaded");
}

void QuilloAdsManager::OnBannerError(const std::string& message) {
  platform::log::info("Banner Error: " + message);
}

void QuilloAdsManager::OnBannerClicked() {}
void QuilloAdsManager::OnBannerShown() {}
void QuilloAdsManager::OnBannerHidden() {}
