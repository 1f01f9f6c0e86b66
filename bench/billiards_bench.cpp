// A frame of the billiards scene while the balls run after the break: World::frame (input, behaviours,
// the fixed steps of the 3D world with their contacts, the pockets' scoring) and the headless drawing
// of the 1280x720 frame, over the first two seconds after the shot. The 3D world's part of those
// frames is timed on its own and held against the same bodies (cloth, cushions, frame, pocket
// triggers, 16 balls) stepped as often on a raw Bullet world set up the same way. Counter "ratio" is
// ours / raw for the physics part; the goal is at most 1.3.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/log.h"
#include "platform/physics/fixed_step_system.h"
#include "platform/physics/physics3d.h"
#include "platform/world.h"
#include "raw_bullet_table.h"

namespace {
using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kFrames = 120;
const Vec3 kBreak(-14, 0, 0.2f);  // an impulse on the cue ball, straight into the rack

// Stands in for the 3D world among the world's fixed-step systems and times its share of a frame.
struct TimedPhysics final : FixedStepSystem {
  explicit TimedPhysics(Physics3D& p) : physics(p) {}
  void step(float dt) override {
    const auto t0 = Clock::now();
    physics.step(dt);
    spent += Clock::now() - t0;
    ++steps;
  }
  void deliverContacts() override {
    const auto t0 = Clock::now();
    physics.deliverContacts();
    delivering += Clock::now() - t0;
  }
  Physics3D& physics;
  Clock::duration spent{}, delivering{};
  int steps = 0;
};

void BM_BilliardsFrameAfterBreak_OursVsRawBullet(benchmark::State& state) {
  log::setEchoToStderr(false);
  gfx::HeadlessTarget target(1280, 720);
  Clock::duration frames{}, physics{}, delivery{}, raw{};
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    world.loadSceneNow("biliard");
    world.frame(kFrame);
    GameObject* cue = world.find("ball");
    if (!cue) {
      state.SkipWithError("the scene has no cue ball");
      break;
    }
    bench_support::RawTable hand(world);
    TimedPhysics timed(world.physics3d());
    world.removeFixedStepSystem(world.physics3d());
    world.addFixedStepSystem(timed);
    cue->getComponent<Rigidbody3D>()->addForce(kBreak, ForceMode3D::Impulse);
    hand.cue->applyCentralImpulse(bullet::toBt(kBreak));
    state.ResumeTiming();

    // The raw world takes its steps within the same frames, so both run with the caches as a
    // frame of drawing leaves them.
    const float dt = world.time().fixedDeltaTime;
    int rawSteps = 0;
    for (int i = 0; i < kFrames; ++i) {
      auto t0 = Clock::now();
      world.frame(kFrame);
      gfx::drawWorld(world, target.renderer());
      target.renderer().flush();
      frames += Clock::now() - t0;
      t0 = Clock::now();
      for (; rawSteps < timed.steps; ++rawSteps) hand.bullet.step(dt);
      raw += Clock::now() - t0;
    }
    physics += timed.spent;
    delivery += timed.delivering;
    steps += timed.steps;
    benchmark::DoNotOptimize(hand.cue->getWorldTransform());
    world.removeFixedStepSystem(timed);
  }
  log::setEchoToStderr(true);
  using us = std::chrono::duration<double, std::micro>;
  const double n = static_cast<double>(state.iterations()) * kFrames;
  state.counters["frame_us"] = us(frames).count() / n;
  state.counters["physics_step_us"] = us(physics).count() / static_cast<double>(steps);
  state.counters["delivery_us"] = us(delivery).count() / static_cast<double>(steps);
  state.counters["raw_step_us"] = us(raw).count() / static_cast<double>(steps);
  state.counters["ratio"] = std::chrono::duration<double>(physics) / std::chrono::duration<double>(raw);
}
BENCHMARK(BM_BilliardsFrameAfterBreak_OursVsRawBullet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
