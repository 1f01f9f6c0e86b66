/*
 * Gives a world its shared manager objects in one call, so a scene's build function can start with
 * it.
 */
#include "scenes/menu_managers.h"

#include "core/game_manager.h"
#include "platform/world.h"
#include "shell/screen_fader.h"
#include "ui/shell_ui.h"

namespace shell_ui {

void addManagers(platform::World& world) {
  world.createObject("GameManager").addComponent<GameManager>();
  addSoundManager(world);
  world.createObject("ScreenFader").addComponent<ScreenFader>();
}

}  // namespace shell_ui
