// "Sandbox": a developer's scene that shows the engine's mechanisms one at a time: a camera, sprites
// in sorting layers, 2D physics, a tween, a timed sequence and a touch target. It belongs to no game flow.
#include "platform/camera.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "sandbox/sandbox_tap_target.h"
#include "sandbox/sandbox_ticker.h"

namespace {

using platform::Vec3;

struct SpriteDef {
  const char* name;
  const char* art;  // below assets/sprites
  Vec3 position;
  platform::Vec2 size;
  int order = 0;
  const char* layer = "Default";
  bool tiled = false;  // repeat 1 x 1 tiles of the art over the size
};

platform::GameObject& addSprite(platform::World& world, const SpriteDef& def) {
  platform::GameObject& o = world.createObject(def.name);
  o.transform().setPosition(def.position);
  auto& r = o.addComponent<platform::SpriteRenderer>(
      platform::Sprite{.name = def.art, .size = def.tiled ? platform::Vec2{1, 1} : def.size});
  if (def.tiled) {
    r.drawMode = platform::SpriteDrawMode::Tiled;
    r.size = def.size;
  }
  r.sortingLayerName = def.layer;
  r.sortingOrder = def.order;
  return o;
}

void build(platform::World& world) {
  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().setPosition({0, 0, -10});
  camera.addComponent<platform::Camera>().orthographicSize = 5;

  // 2D physics: the ball falls onto the ground and settles there.
  addSprite(
      world,
      {.name = "Ground", .art = "sample/crate", .position = {0, -4.5f, 0}, .size = {18, 1}, .tiled = true})
      .addComponent<platform::BoxCollider2D>()
      .setSize({18, 1});
  platform::GameObject& ball = addSprite(
      world,
      {.name = "Ball", .art = "sample/ball", .position = {-4, 2, 0}, .size = {1.2f, 1.2f}, .order = 1});
  ball.addComponent<platform::Rigidbody2D>();
  ball.addComponent<platform::CircleCollider2D>().setRadius(0.6f);

  // A tween: the crate slides across the sky and back, forever.
  platform::GameObject& crate = addSprite(
      world, {.name = "Crate", .art = "sample/crate", .position = {-6, 3.5f, 0}, .size = {1.5f, 1.5f}});
  platform::tweens::moveTo(crate.transform(), {6, 3.5f, 0}, 3).setLoops(-1, platform::LoopType::Yoyo);

  // A touch target in front of the rest; its collider is what a touch must hit.
  platform::GameObject& target = addSprite(world, {.name = "Target",
                                                   .art = "sample/star",
                                                   .position = {3, -1, 0},
                                                   .size = {2, 2},
                                                   .layer = "Character_Layer"});
  target.addComponent<platform::CircleCollider2D>().setRadius(0.9f);
  target.addComponent<sandbox::SandboxTapTarget>();

  world.createObject("Ticker").addComponent<sandbox::SandboxTicker>();
}

platform::SceneRegistration registration("Sandbox", build);

}  // namespace
