// The gaming room's frame cost, headless and without drawing, as the kitchen's is measured: a frame
// with nobody touching (the clock's hands and the wheel turn all the same), a frame while the
// maracas are dragged over the same range of the screen as the kitchen's teddy (the finger moves
// every frame; the maracas tilt and rattle), and a frame while the helicopter flies with its rotor
// and lights and the five instruments play.
#include <benchmark/benchmark.h>

#include <cmath>

#include "activities/single_animation_script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "world/item_mover.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;

struct GamingRoom {
  GamingRoom() {
    log::setEchoToStderr(false);
    world.loadSceneNow("4-Gaming Room");
    world.frame(kFrame);
  }
  ~GamingRoom() { log::setEchoToStderr(true); }
  Vec2 pixelOf(const char* name) {
    return Vec2(Camera::main(world)->worldToScreenPoint(world.find(name)->transform().position()));
  }
  void tap(const char* name) {
    world.input().touchDown(0, pixelOf(name));
    world.frame(kFrame);
    world.input().touchUp(0);
    world.frame(kFrame);
  }
  World world;
};

void BM_GamingRoomIdleFrame(benchmark::State& state) {
  GamingRoom g;
  for (auto _ : state) g.world.frame(kFrame);
}
BENCHMARK(BM_GamingRoomIdleFrame);

void BM_GamingRoomFrameWhileDragging(benchmark::State& state) {
  GamingRoom g;
  const Vec2 start = g.pixelOf("Maracas");
  g.world.input().touchDown(0, start);
  g.world.frame(kFrame);
  if (!ItemMover::selectedItem) {
    state.SkipWithError("the maracas were not picked up");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The kitchen's range: back and forth over the floor and the furniture, up and down the wall.
    const float t = static_cast<float>(frame++) * 0.05f;
    g.world.input().touchMove(0, start + Vec2{-300 + 250 * std::sin(t), 250 + 200 * std::sin(t * 0.7f)});
    g.world.frame(kFrame);
  }
  if (!ItemMover::selectedItem) state.SkipWithError("the drag ended during the run");
  g.world.input().touchUp(0);
}
BENCHMARK(BM_GamingRoomFrameWhileDragging);

void BM_GamingRoomFrameWhileThePropsPlay(benchmark::State& state) {
  GamingRoom g;
  const char* const instruments[] = {"Drum", "Xylophone", "Guitar", "Trumpet", "Piano"};
  int frame = 0;
  for (auto _ : state) {
    // Every second the helicopter is set off again (while it is flying the tap finds no collider)
    // and the next instrument is played.
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      g.tap(SingleAnimationScript::kHelicopterName);
      g.tap(instruments[(frame / 60) % 5]);
      state.ResumeTiming();
    }
    g.world.frame(kFrame);
  }
}
BENCHMARK(BM_GamingRoomFrameWhileThePropsPlay);

}  // namespace

BENCHMARK_MAIN();
