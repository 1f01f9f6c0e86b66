/*
 * Opens a quit pop-up from the back key, or from any caller of the static Show, which works on the
 * objects it is handed. Show disables the interactive items and NoButton enables them again, so
 * the two must stay paired.
 */
#include "shell/exit_pop_up.h"

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/app_services.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/object_switches.h"

namespace {
void playClick() {
  if (auto* sound = SoundManager::instance.get()) sound->PlayEffect(sound->buttonClick);
}
}  // namespace

void ExitPopUp::Show(const platform::Ref<platform::GameObject>& popUp,
                     const platform::Ref<platform::GameObject>& darkening) {
  GameManager::stopEscacpe = true;
  platform::log::info("Exit Button Pressed");
  object_switches::setActive(popUp, true);
  object_switches::setActive(darkening, true);
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
}

void ExitPopUp::Start() {
  object_switches::setActive(ExitPopBg, false);
  object_switches::setActive(blackTexture, false);
}

void ExitPopUp::Update() {
  auto* popUp = ExitPopBg.get();
  // Despite its name, stopEscacpe must be true for the key to count. The key is read as held, so
  // the activeSelf test keeps a long press from calling Show every frame.
  if (GameManager::stopEscacpe && world().input().keyHeld(platform::Key::Back) && popUp &&
      !popUp->activeSelf())
    Show(ExitPopBg, blackTexture);
}

void ExitPopUp::YesButton() {
  playClick();
  world().app().quit();
}

void ExitPopUp::NoButton() {
  playClick();
  object_switches::setActive(ExitPopBg, false);
  object_switches::setActive(blackTexture, false);
  if (auto* items = EnableDisableItems::instance.get()) items->EnableInteractiveItems();
}
