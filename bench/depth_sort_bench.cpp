// Ground depth order in a room of G grounded things (G = 1,000 and 10,000): the re-numbering a drop
// on the floor runs (SortOrderManager::SortItems), and building the room, where every grounded
// thing's Start asks for that re-numbering. Both should grow as G log G, not faster.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/camera.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/sort_order_manager.h"

using namespace platform;

namespace {
struct QuietLog {
  QuietLog() {
    globals::resetAll();
    log::setEchoToStderr(false);
  }
};

// Things spread over a 200-unit floor on ten height lines, so many share a height as dropped
// things do; two sprites each.
SortOrderManager& buildRoom(World& world, int grounded) {
  World::ActivationBatch batch(world);
  GameObject& cam = world.createObject("Main Camera");
  cam.tag = "MainCamera";
  cam.addComponent<Camera>();
  auto& sorter = cam.addComponent<SortOrderManager>();
  for (int i = 0; i < grounded; ++i) {
    GameObject& o = world.createObject("Thing" + std::to_string(i));
    o.transform().setPosition({-100 + 200.0f * i / grounded, -3.5f + 0.1f * ((i * 7) % 10), 0});
    o.addComponent<SpriteRenderer>(Sprite{"room/thing", {0.4f, 0.4f}}).sortingOrder = i % 7;
    world.createObject("Shadow", &o.transform())
        .addComponent<SpriteRenderer>(Sprite{"room/shadow", {0.4f, 0.1f}});
    o.addComponent<Interactable>().isOnGround = true;
    sorter.arrayOfInteractableObjects.emplace_back(o);
  }
  return sorter;
}

void BM_DropOnTheFloor(benchmark::State& state) {
  QuietLog quiet;
  World world;
  SortOrderManager& sorter = buildRoom(world, static_cast<int>(state.range(0)));
  world.frame(1.0 / 60);
  for (auto _ : state) sorter.SortItems();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DropOnTheFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The room's objects created in one batch, then the first frame that starts them all; the
// world's teardown is not timed.
void BM_BuildGroundedRoom(benchmark::State& state) {
  QuietLog quiet;
  for (auto _ : state) {
    auto world = std::make_unique<World>();
    buildRoom(*world, static_cast<int>(state.range(0)));
    world->frame(1.0 / 60);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildGroundedRoom)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace

BENCHMARK_MAIN();
