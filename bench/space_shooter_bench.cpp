// A frame of the space shooter at its busiest: World::frame (input, the behaviours, the fixed steps
// of the 2D world with the layer table, the bolts' continuous sweeps and the contacts) and the
// headless drawing of the 1280x720 frame, with more in sight than play ever brings at once: six
// aliens held in place over the view, each firing its bursts, and the ship firing too (play brings
// an alien every 2 s, and one is gone from view within about 5 s). Each iteration builds that scene
// (untimed), then times kWindow frames; the figure is the time of one frame, the counters what was
// in the scene as the window began. Twenty iterations a run, as each builds a scene.
#include <benchmark/benchmark.h>

#include <chrono>

#include "minigames/space/enemy_generator.h"
#include "minigames/space/player_controller.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world.h"

namespace {
using namespace platform;

constexpr double kFrame = 1.0 / 60;
constexpr int kAliens = 6;

// The busiest scene: the ship firing, six aliens in sight with three shots each on their way.
void busy(World& world) {
  world.loadSceneNow(playerController::kScene);
  world.frame(kFrame);
  auto* generator = world.findObjectOfType<enemyGenerator>();
  generator->setEnabled(false);
  GameObject& alien = *generator->alien.get();
  for (int i = 0; i < kAliens; ++i) world.instantiate(alien);
  world.frame(kFrame);
  int n = 0;
  world.forEachObject([&](GameObject& o) {
    if (o.name != "Alien") return;
    o.transform().setPosition({-0.6f + 0.5f * float(n % 3), -1.7f + 0.4f * float(n), 0});
    ++n;
  });
  // Long enough for every alien to be seen and fire its burst.
  for (int i = 0; i < 65; ++i) {
    world.forEachObject([](GameObject& o) {
      if (o.name == "Alien")
        if (auto* body = o.getComponent<Rigidbody2D>()) body->setVelocity({0, 0});
    });
    world.frame(kFrame);
  }
  // The ship starts firing as the timed window begins.
  world.findObjectOfType<playerController>()->ButtonPressed(true);
}

constexpr int kWindow = 20;

void run(benchmark::State& state, bool draw) {
  log::setEchoToStderr(false);
  gfx::HeadlessTarget target(1280, 720);
  long aliens = 0, shots = 0, bolts = 0, rounds = 0;
  for (auto _ : state) {
    World world;
    busy(world);
    world.forEachObject([&](GameObject& o) {
      aliens += o.name == "Alien";
      shots += o.name == "AlienShot";
      bolts += o.name == "PlayerBolt";
    });
    ++rounds;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kWindow; ++i) {
      world.frame(kFrame);
      if (draw) {
        gfx::drawWorld(world, target.renderer());
        target.renderer().flush();
      }
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                           kWindow);
  }
  state.counters["aliens"] = double(aliens) / double(rounds);
  state.counters["alien_shots"] = double(shots) / double(rounds);
  state.counters["bolts"] = double(bolts) / double(rounds);
}

void BM_SpaceShooterBusiestFrame(benchmark::State& state) {
  run(state, true);
}
void BM_SpaceShooterBusiestFrame_NoDrawing(benchmark::State& state) {
  run(state, false);
}

}  // namespace

BENCHMARK(BM_SpaceShooterBusiestFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpaceShooterBusiestFrame_NoDrawing)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
