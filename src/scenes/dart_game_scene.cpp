// Darts: a big round board on the right, the dart in hand at the bottom left, the darts still to
// throw at the top left and the hearts (lives) at the top right. The green Hit button, bottom right,
// throws; the red cross, top left, goes back to the games hub (so does the back key).
//
// Layout (world units): the view spans about x -8.9..8.9 and y -5..5. The board's collider has a
// radius of 2 while the crosshair drifts up to 2.5 from the centre, so a throw can miss.
#include "core/names.h"
#include "minigames/darts/dart_game_script.h"
#include "minigames/frame/back_key_leave.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

constexpr int kDarts = 5;
constexpr int kLives = 3;
constexpr platform::Vec3 kBoardCentre{2.5f, 0.3f, 0};
constexpr platform::Vec3 kInHand{-5.5f, -3.2f, 0};

platform::GameObject& sprite(platform::World& world, const std::string& name, const std::string& art,
                             platform::Vec3 at, platform::Vec2 size, int order) {
  platform::GameObject& o = world.createObject(name);
  o.transform().setPosition(at);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = art, .size = size});
  r.sortingOrder = order;
  return o;
}

std::shared_ptr<const platform::AnimatorController> pulse() {
  const std::vector<platform::Keyframe> keys{{0, 1}, {0.5f, 1.1f}, {1, 1}};
  auto clip = std::make_shared<const platform::AnimationClip>(platform::AnimationClip{
      .name = "Pulse",
      .length = 1,
      .loop = true,
      .tracks = {{.property = "localScale.x", .keys = keys}, {.property = "localScale.y", .keys = keys}}});
  return std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = "HitButton", .clips = {clip}});
}

// A pop-up of the frame's layout: the root, a shade switched on to show it, the panel that grows,
// with the buttons first and a picture that tells the outcome last.
platform::GameObject& popUp(platform::World& world, platform::Transform& ui, const std::string& name,
                            const std::string& picture,
                            const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
  platform::GameObject& root = shell_ui::fill(world, ui, name);
  platform::GameObject& shade = shell_ui::dimmer(world, root.transform(), name + "Shade").gameObject();
  shade.setActive(false);
  platform::Image& panel =
      shell_ui::image(world, root.transform(), name + "Panel", "shell/panel", {.size = {1500, 900}});
  panel.transform().setLocalScale({0, 0, 0});
  float x = -300;
  for (const auto& [art, action] : buttons) {
    platform::Button& b =
        shell_ui::button(world, panel.transform(), name + "Button" + std::to_string(int(x)), art,
                         {.anchor = {0.5f, 0.5f}, .at = {x, -220}, .size = {300, 300}}, action);
    b.interactable = false;
    x += 600;
  }
  shell_ui::image(world, panel.transform(), name + "Picture", picture, {.at = {0, 170}, .size = {380, 380}});
  return root;
}

void build(platform::World& world) {
  minigame_parts::addManagersAndCamera(world);

  sprite(world, "Background", "darts/background", {0, 0, 0}, {17.8f, 10}, -10);
  platform::GameObject& board = sprite(world, "DartBoard", "darts/board", kBoardCentre, {4.4f, 4.4f}, 0);
  board.addComponent<platform::CircleCollider2D>().setRadius(2);
  platform::GameObject& centre = world.createObject("Circle");
  centre.transform().setPosition(kBoardCentre);
  platform::GameObject& cross = sprite(world, "Crosshair", "darts/crosshair", kBoardCentre, {1.2f, 1.2f}, 5);

  auto& game = world.createObject("DartGame").addComponent<DartGameScript>();
  game.dartBoard = board;
  game.crosshair = cross;
  game.circle = centre;
  for (int i = 0; i < kDarts; ++i) {
    platform::GameObject& dart =
        sprite(world, "Dart" + std::to_string(i + 1), "darts/dart", kInHand, {0.8f, 1.6f}, 3);
    dart.setActive(false);
    game.arrow.push_back(dart);
    platform::GameObject& mark = sprite(world, "DartLeft" + std::to_string(i + 1), "darts/dart",
                                        {-8.2f + 0.7f * float(i), 4.1f, 0}, {0.5f, 1}, 3);
    game.arrowList.push_back(mark);
  }
  for (int i = 0; i < kLives; ++i)
    game.lives.push_back(sprite(world, "Life" + std::to_string(i + 1), "darts/heart",
                                {8.2f - 0.9f * float(i), 4.2f, 0}, {0.8f, 0.8f}, 3));
  game.arrowR = game.arrow;
  game.arrowListR = game.arrowList;
  game.livesR = game.lives;
  game.dartHitSound = world.audio().clip("thud");
  game.dartMissedSound = world.audio().clip("whoosh");
  game.endSound = world.audio().clip("cheer");
  game.popUpSound = world.audio().clip("pop");
  game.speed = 1.5f;
  game.arrowSpeed = 5;

  game.endPS = minigame_parts::burst(
      world, "EndBurst",
      {.at = kBoardCentre, .color = {1, 0.824f, 0.247f, 1}, .count = 40, .speed = 5, .lifetime = 1});

  platform::Ref<DartGameScript> ref = game;
  auto call = [ref](void (DartGameScript::*op)()) {
    return [ref, op] {
      if (auto* g = ref.get()) (g->*op)();
    };
  };
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  platform::Button& hit = shell_ui::button(world, ui, "HitButton", "darts/button_hit",
                                           {.anchor = {1, 0}, .at = {-200, 200}, .size = {300, 300}},
                                           call(&DartGameScript::HitBoard));
  auto& animator = hit.gameObject().addComponent<platform::Animator>();
  animator.controller = pulse();
  animator.playOnEnable = "Pulse";
  hit.gameObject().setActive(false);
  game.hitButton = hit.gameObject();
  platform::Button& close = shell_ui::button(world, ui, "CloseButton", "shell/button_close",
                                             {.anchor = {0, 0}, .at = {140, 140}, .size = {180, 180}},
                                             call(&DartGameScript::CloseButtonPressed));
  close.gameObject().setActive(false);
  game.closeButton = close.gameObject();

  platform::Image& start = shell_ui::image(world, ui, "StartPopup", "shell/panel", {.size = {1300, 800}});
  shell_ui::image(world, start.transform(), "StartBoard", "darts/board",
                  {.at = {180, 100}, .size = {360, 360}});
  shell_ui::image(world, start.transform(), "StartDart", "darts/dart",
                  {.at = {-220, 100}, .size = {160, 320}});
  shell_ui::button(world, start.transform(), "OKButton", "shell/button_play",
                   {.at = {0, -250}, .size = {260, 260}}, call(&DartGameScript::OKButton));
  start.transform().setLocalScale({0, 0, 0});
  game.StartPopup = start.gameObject();

  // The win pop-up offers no double coins for a video: darts pays out no coins to double.
  // DoubleCoinPopup stays unset, and the controller's operations for it do nothing without it.
  game.winPopUp = popUp(world, ui, "WinPopUp", "darts/star",
                        {{"shell/button_play", call(&DartGameScript::PlayAgainButtonPressed)},
                         {"shell/button_home", call(&DartGameScript::ExitButtonPressed)}});
  game.GameOverPopUp = popUp(world, ui, "GameOverPopUp", "darts/sad",
                             {{"shell/button_play", call(&DartGameScript::YessButton)},
                              {"shell/button_home", call(&DartGameScript::NoButton)}});

  world.createObject("BackKey").addComponent<MiniGameBackKey>().leave =
      mini_game_leaves::darts::GoBackToSelectionScene();
}

const NamedShippedScene registration(DartGameScript::kScene, build);

}  // namespace
