/*
 * Prepares the screen, input, music and ads when the menu starts, then answers its buttons. It
 * shares GameManager::stopEscacpe with the exit pop-up: true lets the back key open that pop-up,
 * so the flag goes false while the policy panel is up and PolicyOk sets it true again.
 */
#include "shell/main_menu_manager.h"

#include "ads/mob_ads_network.h"
#include "ads/store_link.h"
#include "core/game_manager.h"
#include "platform/animator.h"
#include "platform/app_services.h"
#include "platform/audio_source.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/exit_pop_up.h"
#include "shell/leave_scene.h"
#include "shell/object_switches.h"
#include "shell/scene_table.h"
#include "shell/setting_handler.h"
#include "ui/parental_gate.h"

namespace {
platform::globals::ResetRegistration reset([] { MainMenuManager::bgMusic.reset(); });

using object_switches::setActive;
using object_switches::setButtonEnabled;

const char* trueFalse(bool value) {
  return value ? "True" : "False";
}
}  // namespace

void MainMenuManager::Start() {
  world().app().setScreenSleepTimeout(platform::AppServices::kNeverSleep);
  world().input().setMultiTouchEnabled(false);
  TakeOverMusic();
  setActive(ExitPopBg, false);
  setActive(blackTexture, false);

  platform::SettingsStore& settings = world().settings();
  if (!settings.hasKey(kFirstLaunchKey)) {
    // Stored as soon as the panel is shown, not when it is accepted, so quitting before PolicyOk
    // does not bring the panel up again at the next launch.
    settings.setInt(kFirstLaunchKey, 1);
    setActive(playPolicyPanel, true);
    setActive(exitPopUp, true);
    GameManager::stopEscacpe = false;
  } else {
    GameManager::stopEscacpe = true;
  }

  if (auto* o = play.get())
    if (auto* animator = o->getComponent<platform::Animator>()) animator->setEnabled(true);
  for (const auto* button : {&play, &SettinBtn, &RateBTN, &policyPanel, &exitBtn})
    setButtonEnabled(*button, true);

  // "ConsentSet" is written only by a grown-up's answer on the consent panel: an unanswered question
  // stays unanswered (non-personalised ads) and is asked again at the next launch.

  if (auto* ads = MobAdsNetwork::instance.get()) {
    ads->InitializeAds();
    ads->ShowBanner();
  }
}

void MainMenuManager::TakeOverMusic() {
  // The earlier music object has survived the scene loads, so it is destroyed before this scene's
  // own takes over; otherwise both would play. The comparison spares the object when both refs
  // name the same one. With bgMusicInstance empty, the earlier music still goes and bgMusic ends
  // up empty.
  if (auto* earlier = bgMusic.get(); earlier && earlier != bgMusicInstance.get()) world().destroy(*earlier);
  bgMusic = bgMusicInstance;
  auto* music = bgMusic.get();
  if (!music) return;
  world().markSurvivesSceneLoad(*music);
  if (auto* source = music->getComponent<platform::AudioSource>())
    source->setVolume(GameManager::musicState ? GameManager::bgMusicVolume : 0);
}

void MainMenuManager::Playbtn() {
  if (SettingHandler::isDrag) return;
  platform::log::info(std::string("Show Ads On Home: ") + trueFalse(GameManager::showAdsOnHome));
  platform::log::info(std::string("Show Ads: ") + trueFalse(GameManager::showAds));
  setActive(SettinBtn, false);
  startRoutine(
      LeaveScene::Run({.target = SceneTable::kHouseExterior, .showAdsOnScene = LeaveScene::Ads::First}));
  // Keeps a second tap from starting another leaving sequence during the wait and the fade.
  for (const auto* button : {&play, &policyPanel, &RateBTN}) setButtonEnabled(*button, false);
}

void MainMenuManager::RateUs() {
  if (SettingHandler::isDrag) return;
  // The action runs later, once the gate is passed, so it captures nothing of this menu and looks
  // up the current world itself.
  ParentalGate::Guard(world(), [] {
    if (auto* world = platform::World::current()) {
      const std::string& id = world->app().applicationIdentifier();
      world->app().openUrl(std::string(kStoreWebPage) + "?id=" + PercentEncode(id));
    }
  });
}

void MainMenuManager::PrivacyPanel() {
  if (SettingHandler::isDrag) return;
  GameManager::stopEscacpe = false;
  setActive(playPolicyPanel, true);
  setActive(exitPanel, false);
}

void MainMenuManager::PolicyOk() {
  if (SettingHandler::isDrag) return;
  GameManager::stopEscacpe = true;
  setActive(playPolicyPanel, false);
  setActive(exitPanel, false);
  // Start leaves 1 under this key, so the test also holds on later launches unless other code
  // rewrites the key.
  if (world().settings().getInt(kFirstLaunchKey) == 1) setActive(exitPopUp, true);
}

void MainMenuManager::ExitButtonPressed() {
  ExitPopUp::Show(ExitPopBg, blackTexture);
}
