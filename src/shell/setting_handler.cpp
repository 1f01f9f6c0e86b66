/*
 * Pauses and mutes the whole game while the panel is open by setting time scale and global volume
 * to 0, and puts both back to 1 on close or home. The static flags isDrag, stopEscacpe and homeBtn
 * carry the panel's state to other code.
 */
#include "shell/setting_handler.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset([] { SettingHandler::isDrag = false; });
}

void SettingHandler::Start() {
  if (!Setpanel)
    platform::log::error("SettingHandler on '" + gameObject().path() + "' has no Setpanel to open");
}

void SettingHandler::SettingPanel() {
  GameManager::stopEscacpe = false;
  isDrag = true;
  world().time().timeScale = 0;
  if (platform::GameObject* panel = Setpanel.get()) panel->setActive(true);
  world().audio().setGlobalVolume(0);
}

void SettingHandler::CrossBtn() {
  GameManager::stopEscacpe = true;
  isDrag = false;
  world().time().timeScale = 1;
  if (platform::GameObject* panel = Setpanel.get()) panel->setActive(false);
  world().audio().setGlobalVolume(1);
}

// Only raises homeBtn and ends the pause; the panel's visibility and stopEscacpe stay as they are.
void SettingHandler::HomeButton() {
  GameManager::homeBtn = true;
  isDrag = false;
  world().time().timeScale = 1;
  world().audio().setGlobalVolume(1);
}
