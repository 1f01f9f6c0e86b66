// Cost of one frame of the tween system with 500 transform tweens running.
#include <benchmark/benchmark.h>

#include "platform/transform_tweens.h"
#include "platform/world.h"

using namespace platform;

namespace {
constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60;

// range(0): 0 = world moves of root objects, 1 = world moves of children of a scaled parent,
// 2 = a mix of local moves, scales, rotations and punches of root objects.
void advanceFrame(benchmark::State& state) {
  World world;
  Transform& parent = world.createObject("parent").transform();
  parent.setPosition({3, 1, 0});
  parent.setLocalScale(Vec3(2));
  for (int i = 0; i < kTweens; ++i) {
    const float f = static_cast<float>(i);
    Transform& t = world.createObject("item", state.range(0) == 1 ? &parent : nullptr).transform();
    // Long enough never to finish while measured: every tween steps every frame.
    if (state.range(0) < 2) {
      tweens::moveTo(t, {f, -f, 0}, 1e6f);
      continue;
    }
    switch (i % 4) {
      case 0:
        tweens::localMoveTo(t, {f, 1, 0}, 1e6f);
        break;
      case 1:
        tweens::scaleTo(t, 2.0f, 1e6f);
        break;
      case 2:
        tweens::rotateTo(t, {0, 0, f}, 1e6f);
        break;
      default:
        tweens::punchScale(t, {0.5f, 0.5f, 0}, 1e6f);
    }
  }
  TweenSystem& tweens = world.tweens();
  tweens.advance(kFrame);  // starts them all
  for (auto _ : state) tweens.advance(kFrame);
  state.counters["tweens"] = tweens.activeCount();
}
}  // namespace

BENCHMARK(advanceFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
