/*
 * Leads a button press out of the current scene: both SceneChanger overloads meet in Change, which
 * takes the target as a number or a name. Change freezes the scene's items, plays the click, tints
 * the button and hands the target to LeaveScene::Run.
 */
#include "shell/scene_switch.h"

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/audio_source.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "shell/leave_scene.h"

void SceneSwitch::Start() {
  invoke("DelaySpaceShooterText", 3, [this] { DelaySpaceShooterText(); });
}

void SceneSwitch::DelaySpaceShooterText() {
  if (auto* o = text.get()) o->setActive(false);
}

void SceneSwitch::okSnookerPopUp() {
  if (auto* o = close_popUp.get()) o->setActive(false);
}

void SceneSwitch::SceneChanger(int sceneNumber) {
  Change(sceneNumber);
}

void SceneSwitch::SceneChanger(const std::string& sceneName) {
  Change(sceneName);
}

void SceneSwitch::Change(std::variant<int, std::string> target) {
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
  if (auto* sound = SoundManager::instance.get())
    if (auto* source = sound->effectSource.get(); source && sound->buttonClick)
      source->playOneShot(sound->buttonClick);
  if (auto* image = gameObject().getComponent<platform::Image>()) {
    // Used once in each direction, so a gameSpeed of 1 gives 0.65 seconds to grey and 0.65 back to
    // white.
    const float flash = GameManager::gameSpeed - 0.35f;
    // Hides the parameter of the same name inside this block only; the move below still takes the
    // scene. The Ref is checked again when the first tween ends, as the image may be gone by then.
    platform::Ref<platform::Image> target = *image;
    platform::tweens::colorTo(*image, {0.8f, 0.8f, 0.8f, 0.5f}, flash).onComplete([target, flash] {
      if (auto* i = target.get()) platform::tweens::colorTo(*i, platform::Color::white(), flash);
    });
  }
  startRoutine(LeaveScene::Run({.target = std::move(target), .showAdsOnScene = LeaveScene::Ads::First}));
}
