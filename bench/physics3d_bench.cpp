// A break shot of 16 balls on a box table (the test fixture's table): the engine's 3D world
// (Physics3D::step with its sync, write-back and contact recording, then contact delivery) against
// the same bodies stepped on a raw Bullet world set up the same way, timed over the same 300
// steps in one run. Counter "ratio" is ours / raw; the goal is at most 1.3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics/physics3d.h"
#include "platform/physics/table_fixture.h"
#include "platform/world.h"
#include "raw_bullet_table.h"

namespace {
using namespace platform;
using bench_support::RawTable;

constexpr int kSteps = 300;
constexpr float kStep = 0.02f;

void BM_BreakShot_OursVsRawBullet(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, raw{};
  const Vec3 shot(3.2f, 0, 0.05f);
  for (auto _ : state) {
    World world;
    const testing_support::Table table = testing_support::buildTable(world);
    RawTable hand(world);
    Physics3D& physics = world.physics3d();
    physics.syncTransforms();
    table.cue->getComponent<Rigidbody3D>()->addForce(shot, ForceMode3D::Impulse);
    hand.cue->applyCentralImpulse(bullet::toBt(shot));
    auto t0 = Clock::now();
    for (int i = 0; i < kSteps; ++i) {
      physics.step(kStep);
      physics.deliverContacts();
    }
    ours += Clock::now() - t0;
    t0 = Clock::now();
    for (int i = 0; i < kSteps; ++i) hand.bullet.step(kStep);
    raw += Clock::now() - t0;
    benchmark::DoNotOptimize(hand.cue->getWorldTransform());
  }
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / steps;
  state.counters["raw_us"] = std::chrono::duration<double, std::micro>(raw).count() / steps;
  state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(raw);
}
BENCHMARK(BM_BreakShot_OursVsRawBullet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
