// The mediator's rewarded ad and rewarded interstitial.
#include "ads/mob_ads_network.h"
#include "platform/ads/ad_networks.h"
#include "platform/log.h"
#include "platform/world.h"

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  // Without an owner the actions run whatever has become of the objects they use; callers tied to
  // a scene have the overload below.
  OfferRewardedAd(nullptr, std::move(Success), std::move(Fail));
}

void MobAdsNetwork::ShowRewardedAd(platform::Object& owner, std::function<void()> Success,
                                   std::function<void()> Fail) {
  OfferRewardedAd(&owner, std::move(Success), std::move(Fail));
}

void MobAdsNetwork::OfferRewardedAd(platform::Object* owner, std::function<void()> Success,
                                    std::function<void()> Fail) {
  // While a full-screen ad is up this call gets its own failure; the ad on screen keeps its pair.
  if (shownRewardedAd_ || world().ads().presenter().showing()) {
    if (Fail) Fail();
    return;
  }
  successAction = std::move(Success);
  failAction = std::move(Fail);
  // Kept apart from the Ref because a Ref whose owner has died looks the same as one that never
  // had an owner, and only the first must stop the action.
  actionsOwned_ = owner != nullptr;
  actionsOwner_ = owner ? platform::Ref<platform::Object>(*owner) : platform::Ref<platform::Object>();
  if (rewardedAd && rewardedAd->isLoaded()) {
    // Set before show(), as the event handlers compare the ad that raised them with this pointer.
    // The shared hold also keeps the ad alive if `rewardedAd` is replaced while it is on screen.
    shownRewardedAd_ = rewardedAd.share();
    rewardedAd->show();
    return;
  }
  // Read before CreateAndLoadRewardedAd, which fills the handle and would make the answer true
  // every time.
  const bool existed = bool(rewardedAd);
  if (Reachable() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
  // The caller fails at once and does not wait for the ad just requested, which serves a later
  // call.
  RunAndDropActions(false);
  if (existed) platform::log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->isLoaded()) {
    // This overload sets no pair of actions. An ad already recorded as shown stays recorded, so
    // its events are still recognised.
    if (!shownRewardedAd_) shownRewardedAd_ = rewardedAd.share();
    rewardedAd->show();
    return;
  }
  platform::log::info("Rewarded ad is not ready yet");
  CreateAndLoadRewardedAd();
}

void MobAdsNetwork::RunAndDropActions(bool success) {
  // The chosen action is moved out and the pair dropped before it is called, so an action that
  // sets a new pair does not have it wiped on return. For example, a reward runs the success
  // action and discards the failure action; the close event that follows finds nothing left to
  // run.
  std::function<void()> action = success ? std::move(successAction) : std::move(failAction);
  // Must be read before DropActions, which clears both the owner and the flag.
  const bool ownerGone = actionsOwned_ && !actionsOwner_;
  DropActions();
  if (action && !ownerGone) action();
}

void MobAdsNetwork::DropActions() {
  successAction = nullptr;
  failAction = nullptr;
  actionsOwner_.reset();
  actionsOwned_ = false;
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  // The ad it replaces is not destroyed: one on screen lives on in shownRewardedAd_ until it closes.
  retire(rewardedAd);
  rewardedAd.reset(std::make_shared<platform::ads::RewardedAd>(world().ads().main(), RewardedVideoId));
  SubscribeRewardedAd(*rewardedAd.get());
  rewardedAd->loadAd(CreateAdRequest());
}

void MobAdsNetwork::SubscribeRewardedAd(platform::ads::RewardedAd& ad) {
  // A raw pointer used to tell ads apart; a shared one captured in the ad's own handlers would
  // keep that ad alive through itself.
  platform::ads::RewardedAd* raised = &ad;  // which ad an event comes from
  ad.onAdLoaded.subscribe(*this, [this] { HandleRewardedAdLoaded(); });
  ad.onAdOpening.subscribe(*this, [this] { HandleRewardedAdOpening(); });
  ad.onAdFailedToShow.subscribe(*this, [this, raised](const platform::ads::AdError& error) {
    if (raised == shownRewardedAd_.get()) {
      // The failure action runs while `shownRewardedAd_` is still set, so an offer made from
      // inside it fails at once.
      HandleRewardedAdFailedToShow(error);
      // Moving the pointer out leaves it empty, which lets OfferRewardedAd accept calls again,
      // while the ad itself lives until the next Update because its event is still running.
      retired_.push_back(std::move(shownRewardedAd_));
    } else {
      platform::log::info("RewardedAdFailedToShow event received with message: " + error.message);
    }
  });
  ad.onUserEarnedReward.subscribe(*this, [this, raised](const platform::ads::Reward&) {
    if (raised == shownRewardedAd_.get()) OnSuccess();
  });
  ad.onAdClosed.subscribe(*this, [this, raised] {
    UnsubscribeRewardedAd(*raised);
    if (raised == shownRewardedAd_.get()) {
      // On an early close the pair is still set and is dropped with neither action run; after a
      // reward it is already empty.
      DropActions();
      retired_.push_back(std::move(shownRewardedAd_));
    }
    // Runs for whichever ad closed, recorded as shown or not, so a closed ad is followed by a
    // fresh load.
    HandleRewardedAdClosed();
  });
}

void MobAdsNetwork::UnsubscribeRewardedAd(platform::ads::RewardedAd& ad) {
  ad.onAdLoaded.unsubscribe(*this);
  ad.onAdOpening.unsubscribe(*this);
  ad.onAdFailedToShow.unsubscribe(*this);
  ad.onUserEarnedReward.unsubscribe(*this);
  ad.onAdClosed.unsubscribe(*this);
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
  platform::log::info("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdOpening() {
  platform::log::info("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const platform::ads::AdError& error) {
  RunAndDropActions(false);
  platform::log::info("RewardedAdFailedToShow event received with message: " + error.message);
}

void MobAdsNetwork::OnSuccess() {
  RunAndDropActions(true);
}

void MobAdsNetwork::HandleRewardedAdClosed() {
  CreateAndLoadRewardedAd();
  platform::log::info("RewardedAdClosed event received");
}

// --- rewarded interstitial ----------------------------------------------------------------------

void MobAdsNetwork::LoadRewardedInterstitialAd() {
  // Also reached from the dismissal of the held ad, hence the retire: the object must outlast its
  // own event. The handle stays empty until adLoadCallback delivers the next ad.
  if (rewardedInterstitialAd) rewardedInterstitialAd->destroy();
  retire(rewardedInterstitialAd);
  platform::ads::RewardedInterstitialAd::load(
      world().ads().main(), *this, RewardedInterstitialId, CreateAdRequest(),
      [this](std::unique_ptr<platform::ads::RewardedInterstitialAd> ad,
             std::optional<platform::ads::AdError> e) { adLoadCallback(std::move(ad), std::move(e)); });
}

void MobAdsNetwork::adLoadCallback(std::unique_ptr<platform::ads::RewardedInterstitialAd> ad,
                                   std::optional<platform::ads::AdError> error) {
  // On failure the handle is left as it is; if empty, the next ShowRewardedInterstitialAd makes a
  // new request.
  if (error || !ad) {
    platform::log::info("Rewarded Interstitial Ad Not Loaded");
    return;
  }
  retire(rewardedInterstitialAd);
  rewardedInterstitialAd.reset(std::move(ad));
  // Handlers can only be attached here because this format hands over its ad object after loading,
  // unlike the rewarded ad, which is created first and then loaded.
  rewardedInterstitialAd->onAdFailedToPresentFullScreenContent.subscribe(
      *this, [this](const platform::ads::AdError& e) { HandleAdFailedToPresent(e); });
  rewardedInterstitialAd->onAdDidPresentFullScreenContent.subscribe(*this, [this] { HandleAdDidPresent(); });
  rewardedInterstitialAd->onAdDidDismissFullScreenContent.subscribe(*this, [this] { HandleAdDidDismiss(); });
  rewardedInterstitialAd->onPaidEvent.subscribe(
      *this, [this](const platform::ads::AdValue& v) { HandlePaidEvent(v); });
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
  // No check for loading is needed, since only adLoadCallback fills the handle and it does so with
  // a loaded ad.
  if (rewardedInterstitialAd) {
    // The reward is only logged: no game reward comes from this format.
    rewardedInterstitialAd->show([this](const platform::ads::Reward&) { UserEarnedRewardCallback(); });
    return;
  }
  platform::log::info("Rewarded Interstitial ad is not ready yet");
  // The requested ad is not shown on arrival; the caller has to ask again.
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::UnsubscribeRewardedInterstitial() {
  if (!rewardedInterstitialAd) return;
  rewardedInterstitialAd->onAdFailedToPresentFullScreenContent.unsubscribe(*this);
  rewardedInterstitialAd->onAdDidPresentFullScreenContent.unsubscribe(*this);
  rewardedInterstitialAd->onAdDidDismissFullScreenContent.unsubscribe(*this);
  rewardedInterstitialAd->onPaidEvent.unsubscribe(*this);
}

void MobAdsNetwork::UserEarnedRewardCallback() {
  platform::log::info("Reward Interstitial");
}

void MobAdsNetwork::HandleAdFailedToPresent(const platform::ads::AdError&) {
  // Has to precede the retire, which empties the handle this call works on.
  UnsubscribeRewardedInterstitial();
  // An ad that failed to present is used up and would fail unheard at every later show; let it go
  // so the next show asks for a new one.
  retire(rewardedInterstitialAd);
  platform::log::info("Rewarded interstitial ad has failed to present.");
}

void MobAdsNetwork::HandleAdDidPresent() {
  platform::log::info("Rewarded interstitial ad has presented.");
}

void MobAdsNetwork::HandleAdDidDismiss() {
  // Comes before the reload for the same reason: LoadRewardedInterstitialAd takes the dismissed ad
  // out of the handle, and its handlers could no longer be reached through it.
  UnsubscribeRewardedInterstitial();
  LoadRewardedInterstitialAd();
  platform::log::info("Rewarded interstitial ad has dismissed presentation.");
}

void MobAdsNetwork::HandlePaidEvent(const platform::ads::AdValue&) {
  platform::log::info("Rewarded interstitial ad has received a paid event.");
}
