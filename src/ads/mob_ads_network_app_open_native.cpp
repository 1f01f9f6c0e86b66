// The mediator's app-open ad (stale four hours after loading) and its native ad, whose parts go
// into the game's own panel on the frame after the ad arrives.
#include <chrono>

#include "ads/mob_ads_network.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
constexpr std::chrono::hours kAppOpenAdLifetime{4};
// A native ad that failed waits as long as the start-up retry before it is asked for again.
constexpr double kNativeRetrySeconds = 5;
}  // namespace

void MobAdsNetwork::Update() {
  // Ads retired inside their own event handlers are let go here, once those handlers have
  // returned.
  retired_.clear();
  if (!nativeAdLoaded) return;
  // Lowered before the fill, so each arrival is tried once; a panel lacking a part logs its error
  // once and not on every frame.
  nativeAdLoaded = false;
  FillNativePanel();
}

// --- app-open ---------------------------------------------------------------------------------

void MobAdsNetwork::LoadAppOpenAd() {
  // HandleAdDidDismissFullScreenContent reaches this from the held ad's own event, so the ad is
  // retired and not freed on the spot. Clearing `loadTime` with it makes IsAppOpenAdAvailable
  // false until a new ad has arrived.
  if (OpenAppAd) OpenAppAd->destroy();
  retire(OpenAppAd);
  loadTime.reset();
  platform::ads::AppOpenAd::load(
      world().ads().main(), *this, AppOpenId, platform::ads::ScreenOrientation::Portrait, CreateAdRequest(),
      [this](std::unique_ptr<platform::ads::AppOpenAd> ad, std::optional<platform::ads::AdError> error) {
        // A missing ad counts as a failure even without an error, in which case the logged reason
        // is empty.
        if (error || !ad) {
          platform::log::info("Failed to load the ad. (reason: " + (error ? error->message : "") + ")");
          return;
        }
        // Two loads may overlap, so an ad delivered by the other one can be held by now; it is
        // retired before its place is taken.
        retire(OpenAppAd);
        OpenAppAd.reset(std::move(ad));
        OpenAppAd->onAdDidDismissFullScreenContent.subscribe(
            *this, [this] { HandleAdDidDismissFullScreenContent(); });
        OpenAppAd->onAdFailedToPresentFullScreenContent.subscribe(
            *this, [this](const platform::ads::AdError& e) { HandleAdFailedToPresentFullScreenContent(e); });
        OpenAppAd->onAdDidPresentFullScreenContent.subscribe(
            *this, [this] { HandleAdDidPresentFullScreenContent(); });
        OpenAppAd->onAdDidRecordImpression.subscribe(*this, [this] { HandleAdDidRecordImpression(); });
        // Age counts from the arrival of the ad, not from the request.
        loadTime = world().app().utcNow();
      });
}

bool MobAdsNetwork::IsAppOpenAdAvailable() {
  // The comparison is strict: an ad that arrived at 10:00 is available at 13:59 and no longer at
  // 14:00. Both times are UTC, so a change of time zone does not alter the age.
  return OpenAppAd && loadTime && world().app().utcNow() - *loadTime < kAppOpenAdLifetime;
}

void MobAdsNetwork::ShowAppOpenAd() {
  // A stale ad stays held; only a dismissal brings the next one.
  if (IsAppOpenAdAvailable() && !isShowingAd) OpenAppAd->show();
}

void MobAdsNetwork::HandleAdDidDismissFullScreenContent() {
  platform::log::info("Closed app open ad");
  isShowingAd = false;
  LoadAppOpenAd();
}

void MobAdsNetwork::HandleAdFailedToPresentFullScreenContent(const platform::ads::AdError& error) {
  platform::log::info("Failed to present the ad (reason: " + error.message + ")");
}

void MobAdsNetwork::HandleAdDidPresentFullScreenContent() {
  platform::log::info("Displayed app open ad");
  // Set by the presentation event and not by show(), and cleared on dismissal; it blocks a second
  // show and keeps RequestAgainWithoutPersonalisation from replacing the ad on screen.
  isShowingAd = true;
}

void MobAdsNetwork::HandleAdDidRecordImpression() {
  platform::log::info("Recorded ad impression");
}

// --- native -----------------------------------------------------------------------------------

void MobAdsNetwork::RequestNativeAd() {
  // One loader serves every request, so answers never pile up on loaders of their own.
  if (!nativeLoader_) {
    nativeLoader_.reset(std::make_shared<platform::ads::AdLoader>(world().ads().main(), NativeId));
    nativeLoader_->forNativeAd();
    nativeLoader_->onNativeAdLoaded.subscribe(
        *this, [this](std::shared_ptr<platform::ads::NativeAd> ad) { HandleNativeAdLoaded(std::move(ad)); });
    nativeLoader_->onAdFailedToLoad.subscribe(
        *this, [this](const platform::ads::LoadAdError& e) { HandleNativeAdFailedToLoad(e); });
  }
  nativeLoader_->loadAd(CreateAdRequest());
}

void MobAdsNetwork::HandleNativeAdFailedToLoad(const platform::ads::LoadAdError& error) {
  platform::log::info("Native ad failed to load: " + error.message);
  // Asking again at once would hammer the network for as long as it has nothing to give.
  if (Reachable() && initialized && !nativeRetryPending_) startRoutine(RequestNativeAdAfterPause());
}

platform::Routine MobAdsNetwork::RequestNativeAdAfterPause() {
  // While this is up, further failures start no routine of their own, so several within the five
  // seconds lead to one new request.
  nativeRetryPending_ = true;
  co_await platform::waitRealSeconds(kNativeRetrySeconds);
  // Lowered before the request, so that a failure of that request can schedule the next wait.
  // Connection and start-up state are checked again because they may have changed meanwhile.
  nativeRetryPending_ = false;
  if (Reachable() && initialized) RequestNativeAd();
}

void MobAdsNetwork::HandleNativeAdLoaded(std::shared_ptr<platform::ads::NativeAd> ad) {
  platform::log::info("Native ad loaded.");
  nativeAd.reset(std::move(ad));
  // The handler only stores the ad and leaves the panel to Update. If two ads arrive before the
  // next Update, the later one replaces the earlier and the panel is filled once.
  nativeAdLoaded = true;
}

void MobAdsNetwork::FillNativePanel() {
  platform::ads::NativeAd* ad = nativeAd.get();
  if (!ad) return;
  // The five parts are checked together before any is written, so the panel never mixes an old
  // ad's content with a new one's.
  if (!adIcon || !adChoices || !adHeadline || !adCallToAction || !adAdvertiser) {
    platform::log::error("MobAdsNetwork: the native ad panel lacks a part; the ad is not shown");
    return;
  }
  adIcon->texture = ad->iconTexture();
  adChoices->texture = ad->adChoicesLogoTexture();
  adHeadline->text = ad->headlineText();
  adAdvertiser->text = ad->advertiserText();
  adCallToAction->text = ad->callToActionText();
  using Part = platform::ads::NativeAd::Part;
  // Each part of the ad is tied to the game object that displays it, after the textures and texts
  // are in place.
  ad->registerPart(Part::Icon, &adIcon->gameObject());
  ad->registerPart(Part::AdChoices, &adChoices->gameObject());
  ad->registerPart(Part::Headline, &adHeadline->gameObject());
  ad->registerPart(Part::CallToAction, &adCallToAction->gameObject());
  ad->registerPart(Part::Advertiser, &adAdvertiser->gameObject());
  // Shown last, so the panel never appears before its content.
  if (adNativePanel) adNativePanel->setActive(true);
}

void MobAdsNetwork::ShowNativeAd() {
  // Works on the canvas alone: no ad is requested and `adNativePanel` keeps its own state, so the
  // order of filling and showing does not matter.
  if (nativeAdCanvas) nativeAdCanvas->setEnabled(true);
}

void MobAdsNetwork::HideNativeAd() {
  if (nativeAdCanvas) nativeAdCanvas->setEnabled(false);
}
