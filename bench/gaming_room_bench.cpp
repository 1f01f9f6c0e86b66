// The gaming room's frame cost, headless and without drawing, as the kitchen's is measured: a frame
// with nobody touching (the clock's hands and the wheel turn all the same), a frame while the
// maracas are dragged over the same range of the screen as the kitchen's teddy (the finger moves
// every frame; the maracas tilt and rattle), and a frame while the helicopter flies with its rotor
// and lights and the five instruments play.
#include <benchmark/benchmark.h>

#include "activities/single_animation_script.h"
#include "room_frames.h"

using room_frames::kFrame;

namespace {

void BM_GamingRoomIdleFrame(benchmark::State& state) {
  room_frames::Room g("4-Gaming Room");
  for (auto _ : state) g.world.frame(kFrame);
}
BENCHMARK(BM_GamingRoomIdleFrame);

// The maracas over the kitchen's range, to their left.
void BM_GamingRoomFrameWhileDragging(benchmark::State& state) {
  room_frames::Room g("4-Gaming Room");
  room_frames::dragFrames(state, g, "Maracas", -1);
}
BENCHMARK(BM_GamingRoomFrameWhileDragging);

void BM_GamingRoomFrameWhileThePropsPlay(benchmark::State& state) {
  room_frames::Room g("4-Gaming Room");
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
