// The games hub: one big picture card per mini-game, and the way back to the gaming room, by the house button
// or the back key. Also known as "6-Play Ground", the name bird shooting leaves to.
#include <algorithm>
#include <vector>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "minigames/billiards/new_behaviour_script.h"
#include "minigames/birds/game_console_script.h"
#include "minigames/claw/toys_catching_manager.h"
#include "minigames/darts/dart_game_script.h"
#include "minigames/fishing/fish_script.h"
#include "minigames/frame/back_key_leave.h"
#include "minigames/space/player_controller.h"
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
    {.name = "Billiards", .icon = "billiards/ball", .scene = NewBehaviourScript::kScene},
    {.name = "Claw", .icon = "claw/head", .scene = ToysCatchingManager::kScene},
    {.name = "Space", .icon = "space/rocket", .scene = playerController::kScene},
};

void build(platform::World& world) {
  shell_ui::addManagers(world);
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  shell_ui::image(world, ui, "Background", "gaming_room/background", {.size = shell_ui::kFullScreenSize});
  // Only the games this build has; up to three a row, each row centred, so every card stays whole
  // and large on the screen.
  std::vector<const GameCard*> built;
  for (const GameCard& game : kGames)
    if (platform::scenes::find(game.scene)) built.push_back(&game);
  constexpr int kPerRow = 3;
  constexpr float kStepX = 500, kStepY = 470;
  const int rows = (int(built.size()) + kPerRow - 1) / kPerRow;
  for (int i = 0; i < int(built.size()); ++i) {
    const GameCard& game = *built[i];
    const int row = i / kPerRow;
    const int inRow = std::min(kPerRow, int(built.size()) - row * kPerRow);
    const float x = (float(i % kPerRow) - float(inRow - 1) / 2) * kStepX;
    const float y = (float(rows - 1) / 2 - float(row)) * kStepY;
    platform::Button& card =
        shell_ui::button(world, ui, std::string(game.name) + "Card", "shell/card",
                         {.at = {x, y}, .size = {420, 420}}, {}, "", shell_ui::ButtonSound::Own);
    shell_ui::image(world, card.transform(), std::string(game.name) + "Icon", game.icon,
                    {.size = {320, 320}});
    auto& sw = card.gameObject().addComponent<SceneSwitch>();
    platform::Ref<SceneSwitch> ref = sw;
    const std::string scene = game.scene;
    card.onClick.push_back([ref, scene] {
      // A game started here goes back here (bird shooting's way out reads it).
      GameManager::cameFromSelectionScene = true;
      if (auto* s = ref.get()) s->SceneChanger(scene);
    });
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

const NamedShippedScene hub(NamedScene::kGamesHub, build);
const NamedShippedScene playGround("6-Play Ground", build);

}  // namespace
