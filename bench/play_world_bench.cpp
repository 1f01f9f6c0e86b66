// Play-world costs in a synthetic room of 1,000 interactables and 100 placing areas (3 points
// each, 300 of the items resting on them): one headless frame (no drawing) while idle and while a
// drag is under way, and one pick (ItemMover::OnTouchBegin) among the 1,000 colliders, with and
// without another item moved since the last physics step.
#include <benchmark/benchmark.h>

#include "core/sound_manager.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"
#include "world/sort_order_script.h"

using namespace platform;

namespace {
constexpr int kAreas = 100;
constexpr int kItems = 1000;

struct Room {
  World world;
  Camera* camera = nullptr;
  ItemMover* mover = nullptr;

  Room() {
    {
      World::ActivationBatch batch(world);
      GameObject& cam = world.createObject("Main Camera");
      cam.tag = "MainCamera";
      cam.transform().setPosition({0, 0, -10});
      camera = &cam.addComponent<Camera>();
      mover = &cam.addComponent<ItemMover>();
      auto& sorter = cam.addComponent<SortOrderManager>();

      GameObject& bg = world.createObject("Background");
      bg.addComponent<SpriteRenderer>(Sprite{"room/bg", {220, 10}}).sortingOrder = -1000;
      world.createObject("MainScript").addComponent<MainScript>().bgTransform = &bg.transform();
      GameObject& sound = world.createObject("SoundManager");
      auto& manager = sound.addComponent<SoundManager>();
      manager.effectSource = &sound.addComponent<AudioSource>(AudioSourceSettings{.playOnAwake = false});
      manager.loopSource =
          &sound.addComponent<AudioSource>(AudioSourceSettings{.loop = true, .playOnAwake = false});

      GameObject& floor = world.createObject("Floor");
      floor.tag = "Ground";
      floor.transform().setPosition({0, -4, 0});
      floor.addComponent<BoxCollider2D>().setSize({220, 1});

      std::vector<Ref<Collider2D>> areas;
      std::vector<Transform*> points;
      for (int a = 0; a < kAreas; ++a) {
        GameObject& o = world.createObject("Shelf" + std::to_string(a));
        o.transform().setPosition({-99 + 2.0f * a, 1, 0});
        areas.emplace_back(&o.addComponent<BoxCollider2D>());
        o.getComponent<BoxCollider2D>()->setSize({1.5f, 0.5f});
        auto& data = o.addComponent<PlacingObjectData>();
        for (int p = 0; p < 3; ++p) {
          GameObject& point = world.createObject("P" + std::to_string(p), &o.transform());
          point.transform().setLocalPosition({-0.5f + 0.5f * p, 0, 0});
          data.arrayOfPoints.emplace_back(point.transform());
          points.push_back(&point.transform());
        }
      }
      for (int i = 0; i < kItems; ++i) {
        const bool onShelf = i < static_cast<int>(points.size());
        GameObject& o = world.createObject("Item" + std::to_string(i), onShelf ? points[i] : nullptr);
        if (!onShelf) o.transform().setPosition({-100 + 0.29f * (i - 300), -3.5f + 0.1f * (i % 10), 0});
        o.addComponent<SpriteRenderer>(Sprite{"room/thing", {0.4f, 0.4f}}).sortingOrder = i % 7;
        o.addComponent<BoxCollider2D>().setSize({0.4f, 0.4f});
        o.addComponent<SortOrderScript>();
        auto& item = o.addComponent<Interactable>();
        const int near = std::clamp((static_cast<int>(o.transform().position().x) + 99) / 2, 0, kAreas - 1);
        item.arrayOfAreasToCollideWith = {areas[near]};
        sorter.arrayOfInteractableObjects.emplace_back(o);
      }
    }
    world.frame(1.0 / 60);
  }

  Vec2 pixelOf(Vec3 p) const {
    const Vec3 s = camera->worldToScreenPoint(p);
    return {s.x, s.y};
  }
};

struct QuietLog {
  QuietLog() {
    globals::resetAll();
    log::setEchoToStderr(false);
  }
};

void BM_IdleFrame(benchmark::State& state) {
  QuietLog quiet;
  Room room;
  for (auto _ : state) room.world.frame(1.0 / 60);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDragging(benchmark::State& state) {
  QuietLog quiet;
  Room room;
  const Vec3 start = room.world.find("Item645")->transform().position();  // in view
  room.world.input().touchDown(0, room.pixelOf(start));
  room.world.frame(1.0 / 60);
  if (!ItemMover::selectedItem) state.SkipWithError("the drag did not start");
  int step = 0;
  for (auto _ : state) {
    const Vec3 at = start + Vec3(0.05f * (step++ % 20), 0.5f, 0);
    room.world.input().touchMove(0, room.pixelOf(at));
    room.world.frame(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

// A pick that finds the top one of the items under the finger but starts nothing (none can be
// dragged here), so every call does the whole search and the picker stays idle.
void BM_Pick(benchmark::State& state) {
  QuietLog quiet;
  Room room;
  for (auto* item : room.world.findObjectsOfType<Interactable>()) item->isAllowToDrag = false;
  const Vec2 pixel = room.pixelOf(room.world.find("Item645")->transform().position());
  // moved: another item moved since the last physics step, as in a frame that runs no step.
  Transform& other = room.world.find("Item3")->transform();
  const bool move = state.range(0) != 0;
  float x = 0;
  for (auto _ : state) {
    if (move) other.setPosition({x = -x + 0.5f, 0, 0});
    room.mover->OnTouchBegin({pixel, 0});
  }
  if (ItemMover::selectedItem) state.SkipWithError("the pick started a drag");
}
BENCHMARK(BM_Pick)->ArgName("moved")->Arg(0)->Arg(1);
}  // namespace

BENCHMARK_MAIN();
