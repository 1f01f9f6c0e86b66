#pragma once
// Pieces every 2D mini-game scene is built from: its managers and camera, the one-shot bursts
// that cheer a hit, a catch or a win, and the buttons that leave through the scene switch.
#include <string>

#include "platform/math.h"
#include "ui/shell_ui.h"

class SceneSwitch;
namespace platform {
class ParticleSystem;
class Transform;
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
  platform::Transform* parent = nullptr;  // `at` is then relative to it (a template's child copies along)
};

// A burst of particles flung every way once when played (nothing on awake).
platform::ParticleSystem& burst(platform::World& world, const std::string& name, const BurstDef& def);

// A picture button that leaves for `scene` (by name) through its SceneSwitch, as the hub's cards do.
SceneSwitch& leaveButton(platform::World& world, platform::Transform& parent, const std::string& name,
                         const char* art, const shell_ui::Place& place, const std::string& scene);

}  // namespace minigame_parts
