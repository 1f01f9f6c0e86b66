#pragma once
// Pieces every 2D mini-game scene is built from: its managers and camera, and the one-shot bursts
// that cheer a hit, a catch or a win.
#include <string>

#include "platform/math.h"

namespace platform {
class ParticleSystem;
class World;
}  // namespace platform

namespace minigame_parts {

// The menu managers and a plain "Main Camera" looking at the origin, 10 units high.
void addManagersAndCamera(platform::World& world);

struct BurstDef {
  platform::Vec3 at{0, 0, 0};
  platform::Color color{1, 1, 1, 1};
  int count = 30;
  float speed = 4;
  float lifetime = 0.8f;
  const char* layer = "Default";
  int order = 10;
};

// A burst of particles flung every way once when played (nothing on awake).
platform::ParticleSystem& burst(platform::World& world, const std::string& name, const BurstDef& def);

}  // namespace minigame_parts
