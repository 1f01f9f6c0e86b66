// The kitchen's frame cost, headless and without drawing: a frame with nobody touching, and a frame
// while a thing is being dragged across the room (the finger moves every frame, so the picker
// moves and scales the item and the physics world syncs its collider).
#include <benchmark/benchmark.h>

#include "platform/event_system.h"
#include "room_frames.h"

using namespace platform;
using room_frames::kFrame;

namespace {

void BM_KitchenIdleFrame(benchmark::State& state) {
  room_frames::Room k("2-Kitchen");
  for (auto _ : state) k.world.frame(kFrame);
}
BENCHMARK(BM_KitchenIdleFrame);

// The teddy back and forth over the floor, the stove and the counter, up and down the wall.
void BM_KitchenFrameWhileDragging(benchmark::State& state) {
  room_frames::Room k("2-Kitchen");
  room_frames::dragFrames(state, k, "Teddy", 1);
}
BENCHMARK(BM_KitchenFrameWhileDragging);

// A tap on the bare wall: the frame the finger comes down, the frame it lifts, and the frames until
// the picker has settled the touch (it waits 0.05 s after a lift), five frames in all. The first two
// ask the UI whether a canvas element is under the finger before the play world takes the touch.
void BM_KitchenFramesOfANewTouch(benchmark::State& state) {
  room_frames::Room k("2-Kitchen", /*rated=*/true);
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
