/*
 * Counts scene changes and, when the count is full, asks the pacing whether to arm an ad.
 */
#include "core/game_manager.h"

#include "core/full_screen_pacing.h"
#include "platform/global_reset.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&GameManager::ResetStatics);
}

void GameManager::Awake() {
  instance = this;
}

void GameManager::ShowAdsOnScene() {
  // Between full counts showAds keeps its last value.
  if (sceneCounter == maxSceneCounter) {
    showAds = FullScreenPacing::MayArm(world());
    sceneCounter = 0;
  } else {
    ++sceneCounter;
  }
}

void GameManager::ResetStatics() {
  instance.reset();
  statics_ = GameManagerStatics{};
}
