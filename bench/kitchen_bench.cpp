// The kitchen's frame cost, headless and without drawing: a frame with nobody touching, and a frame
// while a thing is being dragged across the room (the finger moves every frame, so the picker
// moves and scales the item and the physics world syncs its collider).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/rate_us_script.h"
#include "world/item_mover.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Kitchen {
  // rated: the player has rated the game already, so the rate-us prompt never opens (it stops game
  // time, and a run longer than its delay would measure the room under a prompt).
  explicit Kitchen(bool rated = false) {
    log::setEchoToStderr(false);
    if (rated) world.settings().setInt(RateUsScript::kRatedKey, 1);
    world.loadSceneNow("2-Kitchen");
    world.frame(kFrame);
  }
  ~Kitchen() { log::setEchoToStderr(true); }
  Vec2 pixelOf(const char* name) {
    return Vec2(Camera::main(world)->worldToScreenPoint(world.find(name)->transform().position()));
  }
  World world;
};

void BM_KitchenIdleFrame(benchmark::State& state) {
  Kitchen k;
  for (auto _ : state) k.world.frame(kFrame);
}
BENCHMARK(BM_KitchenIdleFrame);

void BM_KitchenFrameWhileDragging(benchmark::State& state) {
  Kitchen k;
  const Vec2 start = k.pixelOf("Teddy");
  k.world.input().touchDown(0, start);
  k.world.frame(kFrame);
  if (!ItemMover::selectedItem) {
    state.SkipWithError("the teddy was not picked up");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // Back and forth over the floor, the stove and the counter, up and down the wall.
    const float t = static_cast<float>(frame++) * 0.05f;
    k.world.input().touchMove(0, start + Vec2{300 + 250 * std::sin(t), 250 + 200 * std::sin(t * 0.7f)});
    k.world.frame(kFrame);
  }
  if (!ItemMover::selectedItem) state.SkipWithError("the drag ended during the run");
  k.world.input().touchUp(0);
}
BENCHMARK(BM_KitchenFrameWhileDragging);

// A tap on the bare wall: the frame the finger comes down, the frame it lifts, and the frames until
// the picker has settled the touch (it waits 0.05 s after a lift), five frames in all. The first two
// ask the UI whether a canvas element is under the finger before the play world takes the touch.
void BM_KitchenFramesOfANewTouch(benchmark::State& state) {
  Kitchen k(/*rated=*/true);
  const Vec2 wall{480, 600};
  if (k.world.eventSystem().raycastTop(wall)) {
    state.SkipWithError("a UI element covers the wall point");
    return;
  }
  for (auto _ : state) {
    k.world.input().touchDown(0, wall);
    k.world.frame(kFrame);
    k.world.input().touchUp(0);
    for (int i = 0; i < 4; ++i) k.world.frame(kFrame);
  }
}
BENCHMARK(BM_KitchenFramesOfANewTouch);

}  // namespace

BENCHMARK_MAIN();
