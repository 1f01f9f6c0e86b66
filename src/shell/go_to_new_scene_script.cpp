/*
 * Takes a tapped object to its numbered scene: StartActivity disables the items and resets the tap
 * state at once, then the ChangeScene routine plays its sound, fades and loads.
 */
#include "shell/go_to_new_scene_script.h"

#include <string>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "shell/leave_scene.h"
#include "shell/loading_scene.h"

namespace {
const TapActivityRegistration<GoToNewSceneScript> row("GoToNewSceneScript");
}  // namespace

void GoToNewSceneScript::StartActivity() {
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
  platform::log::info("touch  count " + std::to_string(GameManager::touch_count));
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  if (auto* sound = SoundManager::instance.get()) sound->PlayEffect(sound->buttonClick);
  LeaveScene::ShowAdsOnScene();
  startRoutine(ChangeScene());
}

platform::Routine GoToNewSceneScript::ChangeScene() {
  // Lives as long as the routine, so LeaveScene::UnderWay also reports this way out, which does
  // not go through LeaveScene::Run.
  const LeaveScene::Mark leaving;
  co_await platform::waitSeconds(0.01);
  if (auto* sound = SoundManager::instance.get()) sound->PlayEffect(sceneChangeSound);
  LeaveScene::FadeOut();
  co_await platform::waitRealSeconds(LeaveScene::FadeSeconds());
  LoadingScene::LoadScene(sceneNumber);
}
