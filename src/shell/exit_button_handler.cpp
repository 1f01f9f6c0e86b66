/*
 * Clears the tap state, calls for the scene's ads and disables the interactive items before it
 * starts the common leaving sequence to room selection.
 */
#include "shell/exit_button_handler.h"

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "shell/leave_scene.h"
#include "shell/scene_table.h"

void ExitButtonHandler::GotoSelection() {
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  LeaveScene::ShowAdsOnScene();
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
  startRoutine(LeaveScene::Run({.target = SceneTable::kSelection}));
}
