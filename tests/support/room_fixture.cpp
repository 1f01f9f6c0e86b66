/*
 * Assembles a minimal playable room and drives it with one finger. The constructor makes the
 * camera object first, because the mover and the sorter are components on it, then the main script
 * and the sounds. The builder methods add objects to that world, and the touch methods turn world
 * points into pixels, feed them to the input and run a frame so the game reacts before the next
 * step.
 */
#include "support/room_fixture.h"

#include "platform/audio_source.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "world/sort_order_script.h"

using platform::GameObject;
using platform::Vec2;

namespace testing_support {
namespace {
GameObject& makeCamera(platform::World& w) {
  GameObject& o = w.createObject("Main Camera");
  o.tag = "MainCamera";
  o.transform().setPosition({0, 0, -10});
  o.addComponent<platform::Camera>();
  return o;
}

// Lets a reference member be made in the initialiser list with its fields set before its hooks
// run: the batch ends as this returns, after `make` has finished. T must be spelled out at the
// call, as it can't be deduced from a lambda.
template <class T>
T& built(platform::World& w, T& (*make)(platform::World&)) {
  platform::World::ActivationBatch batch(w);
  return make(w);
}
}  // namespace

RoomFixture::RoomFixture(TestWorld& t)
    : tw(t),
      world(t.world()),
      camera(*makeCamera(world).getComponent<platform::Camera>()),
      mover(camera.gameObject().addComponent<ItemMover>()),
      sorter(camera.gameObject().addComponent<SortOrderManager>()),
      mainScript(built<MainScript>(
          world,
          [](platform::World& w) -> MainScript& {
            // Order -1000 keeps the background far below the 0 that pickable uses by default.
            GameObject& bg = w.createObject("Background");
            bg.addComponent<platform::SpriteRenderer>(platform::Sprite{"room/bg", {40, 10}}).sortingOrder =
                -1000;
            auto& script = w.createObject("MainScript").addComponent<MainScript>();
            script.bgTransform = &bg.transform();
            return script;
          })),
      sounds(built<SoundManager>(world, [](platform::World& w) -> SoundManager& {
        GameObject& o = w.createObject("SoundManager");
        auto& effects =
            o.addComponent<platform::AudioSource>(platform::AudioSourceSettings{.playOnAwake = false});
        auto& loop = o.addComponent<platform::AudioSource>(
            platform::AudioSourceSettings{.loop = true, .playOnAwake = false});
        auto& manager = o.addComponent<SoundManager>();
        manager.effectSource = &effects;
        manager.loopSource = &loop;
        return manager;
      })) {}

GameObject& RoomFixture::pickable(const std::string& name, Vec2 at, int order, platform::Transform* parent) {
  GameObject& o = world.createObject(name, parent);
  // This is a world position even when a parent is given, unlike the local offsets used for an
  // area's points.
  o.transform().setPosition({at, 0});
  o.addComponent<platform::SpriteRenderer>(platform::Sprite{"room/thing", {1, 1}}).sortingOrder = order;
  o.addComponent<platform::BoxCollider2D>();
  o.addComponent<SortOrderScript>();
  return o;
}

Interactable& RoomFixture::item(const std::string& name, Vec2 at, int order, platform::Transform* parent) {
  GameObject& o = pickable(name, at, order, parent);
  // Only objects in this list are handed to the sorter; a bare pickable is not.
  sorter.arrayOfInteractableObjects.emplace_back(o);
  return o.addComponent<Interactable>();
}

GameObject& RoomFixture::ground(const std::string& name, Vec2 center, Vec2 size) {
  GameObject& o = world.createObject(name);
  o.tag = "Ground";
  o.transform().setPosition({center, 0});
  o.addComponent<platform::BoxCollider2D>().setSize(size);
  return o;
}

PlacingObjectData& RoomFixture::area(const std::string& name, Vec2 center, Vec2 size,
                                     const std::vector<Vec2>& points) {
  GameObject& o = world.createObject(name);
  o.transform().setPosition({center, 0});
  o.addComponent<platform::BoxCollider2D>().setSize(size);
  auto& data = o.addComponent<PlacingObjectData>();
  // The points are added after the component, so a caller that needs them there when its hooks run
  // must hold a batch().
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject& p = world.createObject("P" + std::to_string(i), &o.transform());
    p.transform().setLocalPosition({points[i], 0});
    data.arrayOfPoints.emplace_back(p.transform());
  }
  return data;
}

Vec2 RoomFixture::pixelOf(Vec2 at) const {
  // The camera is read at each call, so the same world point gives another pixel once the camera
  // has moved. With the camera at x 0, world x 1 is 640 + 72 = 712 pixels.
  const auto p = camera.worldToScreenPoint({at, 0});
  return {p.x, p.y};
}

void RoomFixture::touchDown(Vec2 at) {
  world.input().touchDown(0, pixelOf(at));
  tw.frames(1);
}

void RoomFixture::moveTo(Vec2 at) {
  world.input().touchMove(0, pixelOf(at));
  tw.frames(1);
}

void RoomFixture::release() {
  world.input().touchUp(0);
  tw.frames(1);
}

void RoomFixture::drag(Vec2 from, Vec2 to) {
  touchDown(from);
  moveTo(to);
  release();
  // 0.1 s is 6 frames, twice the 3 frames that 0.05 s takes.
  tw.seconds(0.1);
}

void RoomFixture::tap(Vec2 at) {
  touchDown(at);
  release();
}

}  // namespace testing_support
