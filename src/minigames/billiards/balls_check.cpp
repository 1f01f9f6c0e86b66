/*
 * Polls the rack's child count each frame; is_complete latches at zero, so the delayed ad and
 * pop-up are scheduled once.
 */
#include "minigames/billiards/balls_check.h"

#include "ads/mob_ads_network.h"
#include "platform/log.h"

void Balls_check::Update() {
  if (is_complete || transform().childCount() > 0) return;
  is_complete = true;
  invoke("Delay", kDelaySeconds, [this] { Delay(); });
}

void Balls_check::Delay() {
  if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
  platform::log::info("complete");
  if (auto* popUp = complete_popUp.get()) popUp->setActive(true);
}
