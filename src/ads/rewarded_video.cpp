/*
 * Keeps one rewarded ad in static storage, so that it outlasts the screen that requested it and
 * later screens can show it. The first Start schedules the load, and later ones only take over as
 * the screen named in the reward log. A button press reaches ShowRewardedAd, which shows the ad if
 * it has loaded and otherwise logs that it is not ready.
 */
#include "ads/rewarded_video.h"

#include "ads/child_audience.h"
#include "platform/ads/ad_networks.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&RewardedVideo::ResetStatics);

const char* successLine(RewardedVideo::ActiveScene scene) {
  switch (scene) {
    case RewardedVideo::ActiveScene::MainMenu:
      return "onSuccess: MM";
    case RewardedVideo::ActiveScene::Selection:
      return "onSuccess: SS";
    case RewardedVideo::ActiveScene::Level:
      return "onSuccess: LS";
    case RewardedVideo::ActiveScene::Gameplay:
      return "onSuccess: GP";
  }
  // Reached only if the value matches no enumerator, as after a cast from an integer; it falls
  // back to the main menu's line.
  return "onSuccess: MM";
}
}  // namespace

platform::ads::AdHandle<platform::ads::RewardedAd>& RewardedVideo::rewardedAd() {
  static platform::ads::AdHandle<platform::ads::RewardedAd> ad;
  return ad;
}

void RewardedVideo::ResetStatics() {
  rewardedAd().reset();
  FirstTimeFlag = false;
  isLoaded = false;
  RewardedInterstitialFinal.clear();
  adUnitId.clear();
  current.reset();
}

void RewardedVideo::Start() {
  // Set before the early return, so a later screen becomes the current one even though it loads
  // nothing.
  current = this;
  if (FirstTimeFlag) return;
  FirstTimeFlag = true;
  RewardedInterstitialFinal = PrimaryRewardedVideoID;
  invoke("CreateAndLoadRewardedAd", 1, [this] { CreateAndLoadRewardedAd(); });
}

void RewardedVideo::CreateAndLoadRewardedAd() {
  adUnitId = RewardedInterstitialFinal;
  rewardedAd().reset(std::make_shared<platform::ads::RewardedAd>(world().ads().main(), adUnitId));
  platform::ads::RewardedAd& ad = *rewardedAd().get();
  // The ad outlives this screen's component, so it owns its own handlers.
  ad.onAdLoaded.subscribe(ad, [] { platform::log::info("RewardedAdLoaded event received"); });
  ad.onAdOpening.subscribe(ad, [] { platform::log::info("RewardedAdOpening event received"); });
  ad.onAdFailedToShow.subscribe(ad, [](const platform::ads::AdError& error) {
    platform::log::info("RewardedAdFailedToShow event received with message: " + error.message);
  });
  // The screen is looked up when the reward arrives, not when the ad is loaded, so an ad loaded
  // from the menu and watched in a level logs "onSuccess: LS". If that screen is gone, nothing is
  // logged.
  ad.onUserEarnedReward.subscribe(ad, [](const platform::ads::Reward&) {
    if (RewardedVideo* screen = current.get()) platform::log::info(successLine(screen->activeScene));
  });
  ad.onAdClosed.subscribe(ad, [] { platform::log::info("RewardedAdClosed event received"); });
  // Keywords as the unit asks, and the child audience like every request of the game.
  ad.loadAd({.audience = ChildAudience(world()), .keywords = {"game"}});
}

void RewardedVideo::ShowRewardedAd() {
  // The handle is tested first because it is empty until the delayed load has run.
  if (rewardedAd() && rewardedAd()->isLoaded())
    rewardedAd()->show();
  else
    platform::log::info("Rewarded ad is not ready yet");
}
