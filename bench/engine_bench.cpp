// Frame-loop costs: a frame of 1,000 active behaviours with Update, and simulated seconds of an
// empty scene per wall second (each iteration is one headless second: 60 frames).
#include <benchmark/benchmark.h>

#include "platform/world.h"

using namespace platform;

namespace {
struct Spinner : Behaviour {
  PLATFORM_COMPONENT(Spinner)
  float angle = 0;
  void Update() override { angle += world().time().deltaTime * 90.0f; }
};

void BM_FrameOf1000Behaviours(benchmark::State& state) {
  World w;
  for (int i = 0; i < 1000; ++i) w.createObject("spinner").addComponent<Spinner>();
  w.frame(1.0 / 60);
  for (auto _ : state) w.frame(1.0 / 60);
}
BENCHMARK(BM_FrameOf1000Behaviours);

void BM_HeadlessSecondOfEmptyScene(benchmark::State& state) {
  World w;
  w.createObject("camera");
  for (auto _ : state)
    for (int i = 0; i < 60; ++i) w.frame(1.0 / 60);
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessSecondOfEmptyScene);
}  // namespace

BENCHMARK_MAIN();
