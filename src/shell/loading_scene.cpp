/*
 * Carries a scene number across a scene load and turns it into the next scene. LoadScene keeps the
 * number in a static and opens the loading screen, where Update fills the bar and a full bar leads
 * through Finish to LoadDesiredScene. Start reads the due-ad flags for the message before Update
 * clears them.
 */
#include "shell/loading_scene.h"

#include <algorithm>
#include <cmath>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/scene_registry.h"
#include "platform/world.h"
#include "shell/leave_scene.h"
#include "shell/scene_table.h"

namespace {
platform::globals::ResetRegistration reset([] { LoadingScene::SceneNumber = 0; });

MobAdsNetwork* ads() {
  return MobAdsNetwork::instance.get();
}
}  // namespace

void LoadingScene::LoadScene(int sceneNumber) {
  SceneNumber = sceneNumber;
  if (auto* world = platform::World::current()) world->loadScene(kSceneName);
}

void LoadingScene::Awake() {
  if (auto* mediator = ads()) mediator->ShowBanner();
}

void LoadingScene::Start() {
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  startRoutine(TypeText());
  for (auto& bar : LoadingBar)
    if (auto* image = bar.get()) image->fillAmount = 0;
  // A rate, not a duration: at 0.3 per second an empty bar needs about 3.3 s of game time.
  LoadingTime = kFillPerSecond;
  barFilled = false;
  objective_text = GameManager::showAds || GameManager::showAdsOnHome ? " LOADING AD\nPLEASE WAIT..."
                                                                      : " LOADING\nPLEASE WAIT...";
  if (LoadingBar.empty()) {
    // Without a bar nothing would ever fill: go on at once rather than wait for good.
    platform::log::error("LoadingScene on '" + gameObject().path() + "' has no loading bar");
    Finish();
  }
}

platform::Routine LoadingScene::TypeText() {
  // Start sets objective_text only after starting this routine, so the copy below has to come
  // after the wait or it could read an empty string.
  co_await platform::waitSeconds(0.2);
  message = objective_text;
  if (auto* text = textComp.get()) text->text.clear();
  for (char letter : message) {
    if (auto* text = textComp.get()) text->text += letter;
    co_await platform::waitSeconds(letterPause);
  }
}

void LoadingScene::Update() {
  const float step = LoadingTime * world().time().deltaTime;
  for (auto& bar : LoadingBar) {
    auto* image = bar.get();
    if (!image) continue;
    if (image->fillAmount < 1) {
      image->fillAmount = std::min(1.0f, image->fillAmount + step);
      // The unrounded fill decides, so a bar that already reads 50% may still be short of half.
      if (image->fillAmount * 100 >= 50) AskForDueInterstitial();
    } else if (!barFilled) {
      // Reached in the frame after the fill gets to 1, so a full bar is shown first. barFilled
      // stops other bars and later frames from finishing again.
      Finish();
    }
    if (auto* text = percentageText.get())
      text->text = std::to_string(std::lround(image->fillAmount * 100)) + "%";
  }
}

// Update calls this repeatedly from half full on; clearing the flag makes each one ask once. With
// both set, showAds is served first and showAdsOnHome by the next call.
void LoadingScene::AskForDueInterstitial() {
  if (GameManager::showAds) {
    platform::log::info("Enter Show ADs ");
    GameManager::showAds = false;
  } else if (GameManager::showAdsOnHome) {
    platform::log::info("Enter Show ADs On Home");
    GameManager::showAdsOnHome = false;
  } else {
    return;
  }
  if (auto* mediator = ads()) mediator->ShowInterstitial();
}

void LoadingScene::Finish() {
  barFilled = true;
  if (auto* mediator = ads()) mediator->HideBanner();
  LeaveScene::FadeOut();
  LoadDesiredScene();
}

void LoadingScene::LoadDesiredScene() {
  platform::log::info(".....................Loading The Desired Scene.....................");
  // Dereferenced untested, so the scene table must have a name for kMainMenu.
  const std::string mainMenu = *SceneTable::NameOf(SceneTable::kMainMenu);
  std::optional<std::string> name = SceneTable::NameOf(SceneNumber);
  if (!name) {
    platform::log::error("LoadingScene: no scene has the number " + std::to_string(SceneNumber) +
                         "; going to the main menu");
    name = mainMenu;
  } else if (!platform::scenes::find(*name)) {
    platform::log::error("LoadingScene: scene " + std::to_string(SceneNumber) + " (\"" + *name +
                         "\") is not in this build; going to the main menu");
    name = mainMenu;
  }
  world().loadScene(*name);
}
