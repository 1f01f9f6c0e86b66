// The front of the house and the lawn drawn headless at 1280x720 on SDL's software renderer, frame
// and drawing together, next to the kitchen's frame drawn the same way: by day (the day sky, clouds
// drifting, a car on the road), half way through the cross-fade to night (both skies and the night's
// shade blended over the room, the house front's lamps coming on) and by night (stars out, lamps
// lit). The fades are
// held half way by pausing their tweens, so every iteration draws the dearest picture; clouds and
// cars go on moving.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/day_and_night_animation.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/world.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 1280, kHeight = 720;

struct Drawn {
  explicit Drawn(const char* scene) : target(kWidth, kHeight) {
    log::setEchoToStderr(false);
    world.loadSceneNow(scene);
    world.frame(kFrame);
  }
  ~Drawn() { log::setEchoToStderr(true); }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(kFrame);
  }
  void frame() {
    world.frame(kFrame);
    gfx::drawWorld(world, target.renderer());
    target.renderer().flush();
  }
  World world;
  gfx::HeadlessTarget target;
};

void holdTheFades(World& world) {
  auto* cycle = world.findObjectOfType<DayAndNightAnimation>();
  for (const auto* list : {&cycle->dayBg, &cycle->nightBg, &cycle->lampLights})
    for (const auto& ref : *list) world.tweens().pauseAll(*ref->getComponent<SpriteRenderer>());
}

// Seconds into an outdoor room's cycle: by day (clouds and cars out), half way through the first
// fade to night, and by night.
void outdoorFrames(benchmark::State& state, const char* scene) {
  Drawn d(scene);
  const auto* cycle = d.world.findObjectOfType<DayAndNightAnimation>();
  const double at = state.range(0) == 0   ? 15
                    : state.range(0) == 1 ? cycle->delayTime + cycle->fadeSpeed / 2
                                          : 30;
  d.run(at);
  if (state.range(0) == 1) holdTheFades(d.world);
  for (auto _ : state) d.frame();
  state.SetLabel(state.range(0) == 0 ? "day" : state.range(0) == 1 ? "cross-fade" : "night");
}

void BM_HouseFrontFrameDrawn(benchmark::State& state) {
  outdoorFrames(state, "5-House Exterior");
}
BENCHMARK(BM_HouseFrontFrameDrawn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LawnFrameDrawn(benchmark::State& state) {
  outdoorFrames(state, "6-Lawn");
}
BENCHMARK(BM_LawnFrameDrawn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_KitchenFrameDrawn(benchmark::State& state) {
  Drawn d("2-Kitchen");
  d.run(1);
  for (auto _ : state) d.frame();
}
BENCHMARK(BM_KitchenFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
