#include "core/game_manager.h"

#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&GameManager::ResetStatics);
}

void GameManager::Awake() {
  instance = this;
}

void GameManager::ShowAdsOnScene() {
  if (sceneCounter == maxSceneCounter) {
    showAds = world().app().reachability() != platform::Reachability::NotReachable;
    sceneCounter = 0;
  } else {
    ++sceneCounter;
  }
}

void GameManager::ResetStatics() {
  instance.reset();
  statics_ = GameManagerStatics{};
}
