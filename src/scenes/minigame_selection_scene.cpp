// The games hub: one big picture card per mini-game this build has (a game not built yet has no
// card), and the way back to the gaming room, by the house button or the back key. Also known as
// "6-Play Ground", the name bird shooting leaves to.
#include "core/game_manager.h"
#include "core/named_scene.h"
#include "minigames/birds/game_console_script.h"
#include "minigames/darts/dart_game_script.h"
#include "minigames/fishing/fish_script.h"
#include "minigames/frame/back_key_leave.h"
#include "platform/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "shell/scene_switch.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

struct GameCard {
  const char* name;
  const char* icon;   // a picture a child knows the game by
  const char* scene;  // loaded by name
};

const GameCard kGames[] = {
    {.name = "Birds", .icon = "birds/duck", .scene = GameConsoleScript::kScene},
    {.name = "Darts", .icon = "darts/board", .scene = DartGameScript::kScene},
    {.name = "Fishing", .icon = "fishing/up_orange", .scene = FishScript::kScene},
};

void build(platform::World& world) {
  shell_ui::addManagers(world);
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  shell_ui::image(world, ui, "Background", "gaming_room/background", {.size = shell_ui::kFullScreenSize});
  float x = -float(std::size(kGames) - 1) * 270;
  for (const GameCard& game : kGames) {
    if (!platform::scenes::find(game.scene)) continue;
    platform::Button& card =
        shell_ui::button(world, ui, std::string(game.name) + "Card", "shell/card",
                         {.at = {x, 0}, .size = {460, 560}}, {}, "", shell_ui::ButtonSound::Own);
    shell_ui::image(world, card.transform(), std::string(game.name) + "Icon", game.icon,
                    {.size = {360, 360}});
    auto& sw = card.gameObject().addComponent<SceneSwitch>();
    platform::Ref<SceneSwitch> ref = sw;
    const std::string scene = game.scene;
    card.onClick.push_back([ref, scene] {
      // A game started here goes back here (bird shooting's way out reads it).
      GameManager::cameFromSelectionScene = true;
      if (auto* s = ref.get()) s->SceneChanger(scene);
    });
    x += 540;
  }
  platform::Button& back = shell_ui::button(world, ui, "HouseButton", "shell/button_home",
                                            {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}}, {}, "",
                                            shell_ui::ButtonSound::Own);
  auto& home = back.gameObject().addComponent<SceneSwitch>();
  platform::Ref<SceneSwitch> homeRef = home;
  back.onClick.push_back([homeRef] {
    if (auto* s = homeRef.get()) s->SceneChanger(SceneTable::kGamingRoom);
  });
  world.createObject("BackKey").addComponent<MiniGameBackKey>().leave = {.target = SceneTable::kGamingRoom};
}

const platform::SceneRegistration hub(NamedScene::kGamesHub, build);
const platform::SceneRegistration playGround("6-Play Ground", build);

}  // namespace
