/*
 * Brings the ad network up and runs the banners, the interstitial and the store link. Start leads
 * to InitializeAds, which either hands the network a completion callback or, offline, goes round
 * through a timed retry; the callback raises `initialized` and requests each format that is
 * switched on. Each banner keeps the state last asked of it, and its load handler applies that
 * state when the ad arrives. Interstitial events move `interstitialCounter`, which picks the unit
 * of the next load, and a closed interstitial asks for its successor. Ad requests go through
 * CreateAdRequest, which remembers whether personalisation was allowed.
 */
#include "ads/mob_ads_network.h"

#include <cmath>

#include "ads/child_audience.h"
#include "ads/persistent_singleton.h"
#include "ads/quillo_ads_manager.h"
#include "ads/store_link.h"
#include "core/full_screen_pacing.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/main_network.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"
#include "ui/parental_gate.h"

namespace {
// Ties ResetStatics to the platform's global reset, since `instance` is static and would otherwise
// keep its value across one.
platform::globals::ResetRegistration reset(&MobAdsNetwork::ResetStatics);
constexpr double kInitializeRetrySeconds = 5;
}  // namespace

using platform::ads::AdPosition;
using platform::ads::AdSize;

void MobAdsNetwork::ResetStatics() {
  instance.reset();
}

void MobAdsNetwork::Awake() {
  claimPersistentInstance(*this, instance);
}

void MobAdsNetwork::Start() {
  // The flag is read from `instance` and not from this object, so a copy that starts after the
  // network is up leaves the running set-up alone.
  if (instance->initialized) return;
  if (PackageName.empty())
    platform::log::error("Enter a valid package name in inspector view!");
  else
    platform::log::info("Package Name IS :" + PackageName);
  if (InterstitialIds.empty())
    platform::log::error("MobAdsNetwork: InterstitialIds is empty, no interstitial can load");
  interstitialCounter = 0;
  // The panel stays hidden until FillNativePanel has put an ad into it.
  if (adNativePanel) adNativePanel->setActive(false);
  InitializeAds();
}

bool MobAdsNetwork::Reachable() {
  return world().app().reachability() != platform::Reachability::NotReachable;
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  if (Reachable()) {
    platform::ads::MainNetwork& network = world().ads().main();
    // The audience settings go in with the start of the network, before the first ad request;
    // CreateAdRequest reads them afresh for each later request.
    network.initialize(*this, ChildAudience(world()),
                       [this](const platform::ads::InitializationStatus&) { OnInitializationComplete(); });
    network.setIosAppPauseOnBackground(true);
  } else {
    startRoutine(InitializeWithTimeDelay());
  }
}

platform::Routine MobAdsNetwork::InitializeWithTimeDelay() {
  // `initializedCalled` means a retry is already waiting, so further offline calls to
  // InitializeAds do not add timers of their own.
  if (!initializedCalled) {
    initializedCalled = true;
    co_await platform::waitRealSeconds(kInitializeRetrySeconds);
    // Lowered before InitializeAds runs: if the device is still offline, that call starts this
    // routine again, and a flag still up could send it into the branch that does nothing, ending
    // the retries.
    initializedCalled = false;
    InitializeAds();
  } else {
    co_await platform::waitRealSeconds(0);
  }
}

void MobAdsNetwork::OnInitializationComplete() {
  // Raised before the requests because the banner load handlers go through ShowBanner and
  // ShowCustomBanner, which stop at recording the state while it is down.
  initialized = true;
  if (bannerUsed) RequestBanner();
  if (customBannerUsed) RequestCustomBanner();
  if (intersitialUsed) LoadInterstitial(0);
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  if (rewardedInterstitialUsed) LoadRewardedInterstitialAd();
  if (appOpenAdUsed) LoadAppOpenAd();
  if (nativeAdUsed) RequestNativeAd();
}

platform::ads::AdRequest MobAdsNetwork::CreateAdRequest() {
  platform::ads::AdRequest request{ChildAudience(world())};
  // Stays up until RequestAgainWithoutPersonalisation clears it, so one personalised request among
  // many is enough to have the held ads replaced.
  if (!request.audience.nonPersonalizedAds) personalisedRequested = true;
  return request;
}

void MobAdsNetwork::RequestAgainWithoutPersonalisation() {
  if (!personalisedRequested || !initialized) return;
  // Cleared before the new requests, since each passes through CreateAdRequest and raises it again
  // if personalisation is still allowed.
  personalisedRequested = false;
  if (bannerView) RequestBanner();
  if (customBannerView) RequestCustomBanner();
  if (interstitial) LoadInterstitial();
  // A rewarded or app-open ad on screen is left alone; its closing loads the next one, which then
  // carries the current audience settings.
  if (rewardedAd && !shownRewardedAd_) CreateAndLoadRewardedAd();
  if (rewardedInterstitialAd) LoadRewardedInterstitialAd();
  if (OpenAppAd && !isShowingAd) LoadAppOpenAd();
  if (nativeLoader_) RequestNativeAd();
}

// --- banners ----------------------------------------------------------------------------------

void MobAdsNetwork::RequestBanner() {
  // The old banner is destroyed before its handle is overwritten, so two banners never compete for
  // the same place. The handlers are attached before loadAd so that no answer can be missed.
  if (bannerView) bannerView->destroy();
  bannerView.reset(std::make_unique<platform::ads::BannerView>(world().ads().main(), BannerID, AdSize::Banner,
                                                               AdPosition::Top));
  bannerView->onAdLoaded.subscribe(*this, [this] { HandleOnAdLoaded(); });
  bannerView->onAdFailedToLoad.subscribe(*this, [this](const auto& e) { HandleOnAdFailedToLoad(e); });
  bannerView->onAdOpening.subscribe(*this, [this] { HandleOnAdOpened(); });
  bannerView->onAdClosed.subscribe(*this, [this] { HandleOnAdClosed(); });
  bannerView->loadAd(CreateAdRequest());
}

void MobAdsNetwork::RequestCustomBanner() {
  if (customBannerView) customBannerView->destroy();
  customBannerView.reset(std::make_unique<platform::ads::BannerView>(
      world().ads().main(), CustomBannerID, AdSize::MediumRectangle, AdPosition::BottomLeft));
  customBannerView->onAdLoaded.subscribe(*this, [this] { HandleOnCustomAdLoaded(); });
  customBannerView->onAdFailedToLoad.subscribe(*this,
                                               [this](const auto& e) { HandleOnCustomAdFailedToLoad(e); });
  customBannerView->onAdOpening.subscribe(*this, [this] { HandleOnCustomAdOpened(); });
  customBannerView->onAdClosed.subscribe(*this, [this] { HandleOnCustomAdClosed(); });
  customBannerView->loadAd(CreateAdRequest());
}

void MobAdsNetwork::ShowBanner() {
  // The wish is recorded even before the network is up; HandleOnAdLoaded carries it out once the
  // banner has loaded.
  statusOfBanner = BannerStatus::Show;
  if (!initialized) return;
  if (bannerView)
    bannerView->show();
  else
    RequestBanner();
}

void MobAdsNetwork::HideBanner() {
  statusOfBanner = BannerStatus::Hide;
  if (initialized && bannerView) bannerView->hide();
}

void MobAdsNetwork::ShowCustomBanner() {
  statusOfCustomBanner = BannerStatus::Show;
  if (!initialized) return;
  if (customBannerView)
    customBannerView->show();
  else
    RequestCustomBanner();
}

void MobAdsNetwork::HideCustomBanner() {
  statusOfCustomBanner = BannerStatus::Hide;
  if (initialized && customBannerView) customBannerView->hide();
}

void MobAdsNetwork::HandleOnAdLoaded() {
  platform::log::info("HandleAdLoaded event received");
  // A banner may have been hidden while its load was under way, so the last recorded state decides
  // here. ShowBanner finds the view present and shows it without another request.
  if (statusOfBanner == BannerStatus::Hide)
    HideBanner();
  else
    ShowBanner();
}

void MobAdsNetwork::HandleOnAdFailedToLoad(const platform::ads::LoadAdError& error) {
  platform::log::info("HandleFailedToReceiveAd event received with message: " + error.message);
}

void MobAdsNetwork::HandleOnAdOpened() {
  platform::log::info("HandleAdOpened event received");
}

void MobAdsNetwork::HandleOnAdClosed() {
  platform::log::info("HandleAdClosed event received");
}

void MobAdsNetwork::HandleOnCustomAdLoaded() {
  platform::log::info("HandleAdLoaded event received");
  if (statusOfCustomBanner == BannerStatus::Hide)
    HideCustomBanner();
  else
    ShowCustomBanner();
}

void MobAdsNetwork::HandleOnCustomAdFailedToLoad(const platform::ads::LoadAdError& error) {
  platform::log::info("HandleFailedToReceiveAd event received with message: " + error.message);
}

void MobAdsNetwork::HandleOnCustomAdOpened() {
  platform::log::info("HandleAdOpened event received");
}

void MobAdsNetwork::HandleOnCustomAdClosed() {
  platform::log::info("HandleAdClosed event received");
}

// --- interstitials ----------------------------------------------------------------------------

void MobAdsNetwork::LoadInterstitial(int id) {
  // An id outside the list falls back to the unit chosen by the counter. That overload only passes
  // on an index inside a non-empty list, so the two cannot call each other endlessly.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    // An empty list has no unit to load at all (the scene must give at least one).
    if (!InterstitialIds.empty()) LoadInterstitial();
    return;
  }
  if (interstitial) interstitial->destroy();
  interstitial.reset(std::make_unique<platform::ads::InterstitialAd>(
      world().ads().main(), InterstitialIds[static_cast<size_t>(id)]));
  interstitial->onAdLoaded.subscribe(*this, [this] { HandleInterstitialLoaded(); });
  interstitial->onAdFailedToLoad.subscribe(*this,
                                           [this](const auto& e) { HandleInterstitialFailedToLoad(e); });
  interstitial->onAdOpening.subscribe(*this, [this] { HandleInterstitialOpened(); });
  interstitial->onAdClosed.subscribe(*this, [this] { HandleInterstitialClosed(); });
  interstitial->loadAd(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  // A counter below 0 (a stored or hand-set value) starts again at the preferred unit, like one
  // past the end; left as it is it would bounce between the two loads for ever.
  if (interstitialCounter < 0) interstitialCounter = 0;
  // With two units and a counter of 2, the index is past the end: the counter returns to 0 and
  // unit 0 is loaded.
  if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial(interstitialCounter);
  } else {
    interstitialCounter = 0;
    LoadInterstitial(0);
  }
}

void MobAdsNetwork::UnsubscribeInterstitial() {
  if (!interstitial) return;
  interstitial->onAdLoaded.unsubscribe(*this);
  interstitial->onAdFailedToLoad.unsubscribe(*this);
  interstitial->onAdOpening.unsubscribe(*this);
  interstitial->onAdClosed.unsubscribe(*this);
}

void MobAdsNetwork::HandleInterstitialLoaded() {
  platform::log::info("HandleInterstitialLoaded event received");
  // A success on a fallback unit sends the next load back to the preferred unit 0.
  if (interstitialCounter == 1 || interstitialCounter == 2) interstitialCounter = 0;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const platform::ads::LoadAdError& error) {
  platform::log::info("HandleInterstitialFailedToLoad event received with message: " + error.message);
  UnsubscribeInterstitial();
  // Successive failures step the counter 0, 1, 2 and back to 0. Only the choice is made here; the
  // request itself waits for a later load, such as the one ShowInterstitial makes when nothing is
  // ready.
  interstitialCounter = interstitialCounter == 0 ? 1 : interstitialCounter == 1 ? 2 : 0;
}

void MobAdsNetwork::HandleInterstitialOpened() {
  platform::log::info("HandleInterstitialOpened event received");
  FullScreenPacing::OnScreen(world().time());
}

void MobAdsNetwork::HandleInterstitialClosed() {
  platform::log::info("HandleInterstitialClosed event received");
  FullScreenPacing::OnScreen(world().time());
  // Must come before LoadInterstitial, which puts a new ad in the same handle; unsubscribing
  // afterwards would silence the new ad instead of the closed one.
  UnsubscribeInterstitial();
  LoadInterstitial();
}

void MobAdsNetwork::ShowInterstitial() {
  // Children are not shown one ad after another, nor one as the game opens; the ad stays loaded.
  if (const double wait = FullScreenPacing::SecondsToWait(world().time()); wait > 0) {
    platform::log::info("Interstitial held back by the full-screen ad pacing: " +
                        std::to_string(static_cast<int>(std::ceil(wait))) + " s to go");
    return;
  }
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
    return;
  }
  // The request made here serves a later call, as the ad cannot be ready yet; for this call the
  // secondary manager is asked instead, if there is one.
  if (Reachable() && initialized) LoadInterstitial();
  if (QuilloAdsManager::instance) QuilloAdsManager::instance->ShowInterstitial();
}

// --- store ------------------------------------------------------------------------------------

void MobAdsNetwork::RateUs() {
  // Leaving the app for the store is for grown-ups.
  ParentalGate::Guard(world(), [self = platform::Ref<MobAdsNetwork>(this)] {
    // The gate answers later, when this object may be gone, so the callback holds a Ref and checks
    // it before use.
    if (self) self->world().app().openUrl(StoreDetailsLink(self->PackageName));
  });
}
