// The space shooter: a friendly rocket flies through a starry sky from left to right. Holding the
// big fire button (bottom right) fires bolts and lifts the rocket; letting go lets it sink. Round
// aliens come in from the right and shoot back; each alien hit is a point, each shot taken a life.
// Twenty points show the "well done" pop-up; the hit after the last life, the game-over pop-up.
// The house button (top left) and the back key go back to the games hub, and so do the pop-ups'
// home buttons; their play buttons start the game again.
//
// Layout (world units): the camera shows y -1.98..0.72 and about x -2.4..2.4 (16:9), where the
// aliens' own start places (x 2.45..4, y -1.7..0.44) put them at or past the right edge. The rocket
// stays at x -1.7 between two walls just outside the view. Which layers touch which is the table
// below: an alien never meets its own shots or another alien, the rocket never meets its bolts.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "minigames/frame/back_key_leave.h"
#include "minigames/space/alien_controller.h"
#include "minigames/space/bullet.h"
#include "minigames/space/enemy_generator.h"
#include "minigames/space/gui.h"
#include "minigames/space/player_controller.h"
#include "minigames/space/scrolling_script.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_switch.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;

namespace layers {
constexpr const char* Player = "Player";          // the rocket's hit box
constexpr const char* PlayerHull = "PlayerHull";  // the rocket's body against the walls
constexpr const char* Walls = "Walls";
constexpr const char* Alien = "Alien";
constexpr const char* PlayerBullet = "PlayerBullet";
constexpr const char* AlienBullet = "AlienBullet";
constexpr const char* kAll[] = {Player, PlayerHull, Walls, Alien, PlayerBullet, AlienBullet, "Default"};
// The only pairs that meet.
constexpr std::pair<const char*, const char*> kMeet[] = {
    {Player, Alien}, {Player, AlienBullet}, {Alien, PlayerBullet}, {PlayerHull, Walls}};
}  // namespace layers

constexpr float kViewCentreY = -0.63f;
constexpr float kViewHalfHeight = 1.35f;
constexpr float kShipX = -1.7f;
constexpr float kLayerWidth = 6;           // one sky picture, wider than the widest phone's view
constexpr Vec3 kAlienTemplateAt{6, 0, 0};  // off the view until the alien takes its start place

void layerTable(platform::Physics2D& physics) {
  for (size_t i = 0; i < std::size(layers::kAll); ++i)
    for (size_t j = i; j < std::size(layers::kAll); ++j) {
      const std::string a = layers::kAll[i], b = layers::kAll[j];
      const bool meet = std::any_of(std::begin(layers::kMeet), std::end(layers::kMeet), [&](const auto& p) {
        return (a == p.first && b == p.second) || (a == p.second && b == p.first);
      });
      physics.ignoreLayerCollision(a, b, !meet);
    }
}

GameObject& sprite(World& world, const std::string& name, const platform::Sprite& art, Vec3 at, int order,
                   platform::Transform* parent = nullptr) {
  GameObject& o = world.createObject(name, parent);
  o.transform().setLocalPosition(at);
  o.addComponent<platform::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

platform::Rigidbody2D& floatingBody(GameObject& o) {
  auto& body = o.addComponent<platform::Rigidbody2D>();
  body.setGravityScale(0);
  body.setFreezeRotation(true);
  return body;
}

// A bolt template: a thin bright trigger that speeds up along its direction and never tunnels.
GameObject& bolt(World& world, const std::string& name, const char* art, Vec2 size, const char* layer,
                 int direction, int speed) {
  GameObject& o = world.createTemplate(name);
  o.layer = layer;
  o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = art, .size = size}).sortingOrder = 5;
  auto& box = o.addComponent<platform::BoxCollider2D>();
  box.setSize(size * 0.9f);
  box.setTrigger(true);
  floatingBody(o).setContinuous(true);
  auto& b = o.addComponent<Bullet>();
  b.bulletDirection = direction;
  b.bulletSpeed = speed;
  return o;
}

// A sky layer of three pictures side by side, scrolling left and wrapping around.
void skyLayer(World& world, const std::string& name, const char* art, float speed, float z, int order) {
  GameObject& layer = world.createObject(name);
  layer.transform().setPosition({0, kViewCentreY, z});
  for (int i = 0; i < 3; ++i)
    sprite(world, name + std::to_string(i + 1),
           {.name = art, .size = {kLayerWidth, 2 * kViewHalfHeight + 0.2f}}, {kLayerWidth * float(i), 0, 0},
           order, &layer.transform());
  auto& scroll = layer.addComponent<ScrollingScript>();
  scroll.speed = {speed, 0};
  scroll.direction = {-1, 0};
  scroll.isLooping = true;
}

void wall(World& world, const std::string& name, float y) {
  GameObject& o = world.createObject(name);
  o.layer = layers::Walls;
  o.transform().setPosition({0, y, 0});
  o.addComponent<platform::BoxCollider2D>().setSize({20, 0.2f});
}

GameObject& ship(World& world) {
  GameObject& player =
      sprite(world, playerController::kObjectName, {.name = "space/rocket", .size = {0.75f, 0.45f}},
             {kShipX, kViewCentreY, 0}, 10);
  player.layer = layers::Player;
  // A hit box a little inside the picture: only a clear hit costs a life.
  auto& hitBox = player.addComponent<platform::BoxCollider2D>();
  hitBox.setSize({0.36f, 0.16f});
  hitBox.setTrigger(true);
  auto& body = player.addComponent<platform::Rigidbody2D>();
  body.setGravityScale(0.25f);
  body.setDrag(1.5f);
  body.setFreezeRotation(true);
  GameObject& hull = world.createObject("Hull", &player.transform());
  hull.layer = layers::PlayerHull;
  hull.addComponent<platform::BoxCollider2D>().setSize({0.6f, 0.42f});
  return player;
}

// The burst a hit makes, riding on what was hit (an alien's copies carry their own).
platform::ParticleSystem& smash(World& world, const std::string& name, GameObject& on, platform::Color color,
                                int count, float speed, float lifetime) {
  return minigame_parts::burst(world, name,
                               {.color = color,
                                .count = count,
                                .speed = speed,
                                .lifetime = lifetime,
                                .order = 12,
                                .parent = &on.transform()});
}

GameObject& alienTemplate(World& world, GameObject& shot) {
  GameObject& alien = world.createTemplate("Alien");
  alien.layer = layers::Alien;
  alien.transform().setPosition(kAlienTemplateAt);
  alien
      .addComponent<platform::SpriteRenderer>(platform::Sprite{.name = "space/alien", .size = {0.48f, 0.48f}})
      .sortingOrder = 8;
  auto& hitBox = alien.addComponent<platform::CircleCollider2D>();
  hitBox.setRadius(0.23f);
  hitBox.setTrigger(true);
  floatingBody(alien);
  auto& controller = alien.addComponent<alienController>();
  controller.alienBullet = shot;
  controller.enemySmash = smash(world, "EnemySmash", alien, {1, 0.824f, 0.247f, 1}, 16, 3, 0.3f);
  return alien;
}

// A pop-up of the score panel, hidden until the result: a picture, a title, and buttons that play
// again or go home.
GameObject& popUp(World& world, platform::Transform& ui, const std::string& name, const char* title,
                  const char* titleName, const char* art) {
  platform::Image& panel =
      shell_ui::image(world, ui, name, "shell/panel", {.at = {0, -40}, .size = {900, 560}});
  shell_ui::image(world, panel.transform(), name + "Picture", art, {.at = {0, 120}, .size = {220, 220}});
  shell_ui::label(world, panel.transform(), titleName, title, {.at = {0, -30}, .size = {800, 90}}, 64);
  minigame_parts::leaveButton(world, panel.transform(), name + "PlayAgainButton", "shell/button_play",
                              {.at = {-170, -170}, .size = {200, 200}}, playerController::kScene);
  minigame_parts::leaveButton(world, panel.transform(), name + "HomeButton", "shell/button_home",
                              {.at = {170, -170}, .size = {200, 200}}, NamedScene::kGamesHub);
  panel.gameObject().setActive(false);
  return panel.gameObject();
}

void build(World& world) {
  minigame_parts::addManagersAndCamera(world);
  GameObject& camera = *world.findWithTag(tags::MainCamera);
  camera.transform().setPosition({0, kViewCentreY, -10});
  auto& view = *camera.getComponent<platform::Camera>();
  view.orthographicSize = kViewHalfHeight;
  view.backgroundColor = {0.169f, 0.169f, 0.227f, 1};
  layerTable(world.physics2d());

  skyLayer(world, "FarSky", "space/stars", 0.15f, 2, -20);
  skyLayer(world, "NearSky", "space/planets", 0.45f, 1, -10);
  wall(world, "TopWall", kViewCentreY + kViewHalfHeight + 0.1f);
  wall(world, "BottomWall", kViewCentreY - kViewHalfHeight - 0.1f);

  GameObject& player = ship(world);
  auto& controller = player.addComponent<playerController>();
  controller.playerBullet =
      bolt(world, "PlayerBolt", "space/bolt", {0.3f, 0.14f}, layers::PlayerBullet, 1, 30);
  controller.playerSmash = smash(world, "PlayerSmash", player, {1, 0.353f, 0.306f, 1}, 24, 2, 0.5f);
  // The aliens' shots are heavy, so slow enough for a child to see them coming and fly clear.
  GameObject& shot = bolt(world, "AlienShot", "space/alien_shot", {0.12f, 0.12f}, layers::AlienBullet, -1, 1);
  shot.getComponent<platform::Rigidbody2D>()->setMass(4);
  world.createObject("EnemyGenerator").addComponent<enemyGenerator>().alien = alienTemplate(world, shot);

  // The score panel's texts and the start text (the house button's scene switch hides it after 3 s).
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  const platform::Color light = {1, 0.957f, 0.863f, 1};
  shell_ui::label(world, ui, GUI::kLivesName, "LIVES: 3",
                  {.anchor = {0.5f, 1}, .at = {-200, -70}, .size = {420, 90}}, 56, light);
  shell_ui::label(world, ui, GUI::kScoreName, "SCORE: 0",
                  {.anchor = {0.5f, 1}, .at = {250, -70}, .size = {420, 90}}, 56, light);
  platform::Text& start = shell_ui::label(world, ui, "StartText", "HOLD THE BUTTON TO FLY AND SHOOT!",
                                          {.at = {0, 60}, .size = {1400, 110}}, 64, {1, 0.824f, 0.247f, 1});

  // The fire button acts while held: down starts firing and lifting, the finger lifting anywhere stops.
  platform::Image& fire = shell_ui::image(world, ui, "FireButton", "space/button_fire",
                                          {.anchor = {1, 0}, .at = {-200, 200}, .size = {300, 300}});
  auto& held = fire.gameObject().addComponent<platform::EventTrigger>();
  platform::Ref<playerController> ship = controller;
  const platform::AudioClipRef shotSound = world.audio().clip("shot");
  held.onPointerDownActions.push_back([ship, shotSound] {
    if (auto* sound = SoundManager::instance.get()) sound->PlayEffect(shotSound);
    if (auto* s = ship.get()) s->ButtonPressed(true);
  });
  held.onPointerUpActions.push_back([ship] {
    if (auto* s = ship.get()) s->ButtonPressed(false);
  });

  auto& panel = camera.addComponent<GUI>();
  panel.completePopUp = popUp(world, ui, "CompletePopUp", "WELL DONE!", "Complete", "darts/star");
  panel.gameOverPopup = popUp(world, ui, "GameOverPopUp", "GAME OVER", GUI::kGameOverName, "space/alien");

  minigame_parts::leaveButton(world, ui, "HouseButton", "shell/button_home",
                              {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}},
                              NamedScene::kGamesHub)
      .text = start.gameObject();
  world.createObject("BackKey").addComponent<MiniGameBackKey>().leave = {
      .target = std::string(NamedScene::kGamesHub)};
}

const NumberedScene registration(playerController::kSceneNumber, playerController::kScene, build);

}  // namespace
