#pragma once
// What the rooms' frame benchmarks share: a room loaded headless without drawing, and the drag that
// moves a thing over the same range of the screen in every room (the finger moves every frame, so
// the picker moves and scales the thing and the physics world syncs its collider).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/rate_us_script.h"
#include "world/item_mover.h"

namespace room_frames {

constexpr double kFrame = 1.0 / 60;

struct Room {
  // rated: the player has rated the game already, so the rate-us prompt never opens (it stops game
  // time, and a run longer than its delay would measure the room under a prompt).
  explicit Room(const char* scene, bool rated = false) {
    platform::log::setEchoToStderr(false);
    if (rated) world.settings().setInt(RateUsScript::kRatedKey, 1);
    world.loadSceneNow(scene);
    world.frame(kFrame);
  }
  ~Room() { platform::log::setEchoToStderr(true); }
  platform::Vec2 pixelOf(const char* name) {
    return platform::Vec2(
        platform::Camera::main(world)->worldToScreenPoint(world.find(name)->transform().position()));
  }
  void tap(const char* name) {
    world.input().touchDown(0, pixelOf(name));
    world.frame(kFrame);
    world.input().touchUp(0);
    world.frame(kFrame);
  }
  platform::World world;
};

// Drags `thing` back and forth across 500 pixels and up and down the wall, the range centred 300
// pixels to the right of it (side 1) or to its left (side -1), one frame per iteration.
inline void dragFrames(benchmark::State& state, Room& room, const char* thing, float side) {
  const platform::Vec2 start = room.pixelOf(thing);
  room.world.input().touchDown(0, start);
  room.world.frame(kFrame);
  if (!ItemMover::selectedItem) {
    state.SkipWithError("the thing was not picked up");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++) * 0.05f;
    room.world.input().touchMove(
        0, start + platform::Vec2{side * 300 + 250 * std::sin(t), 250 + 200 * std::sin(t * 0.7f)});
    room.world.frame(kFrame);
  }
  if (!ItemMover::selectedItem) state.SkipWithError("the drag ended during the run");
  room.world.input().touchUp(0);
}

}  // namespace room_frames
