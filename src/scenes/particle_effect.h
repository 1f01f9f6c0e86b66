#pragma once
// Particle effects of the scenes: an effect object made under a parent at a local position (or an
// effect put on an object that already stands), configured from one block of settings. The effect
// is configured as soon as it is added.
//
//   particle_effect::make(world, "Sparkles", {.parent = &owner.transform(), .at = {0, 1, 0}},
//                         {.playOnAwake = false, .emissionRate = 14, .rendering = {.sortingOrder = 3}});
#include <string>

#include "platform/math.h"
#include "platform/particle_system.h"

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace particle_effect {

struct Placement {
  platform::Transform* parent = nullptr;  // a root object when null
  platform::Vec3 at{};                    // local to the parent
  float zDegrees = 0;                     // turned about the view axis
};

platform::ParticleSystem& make(platform::World& world, const std::string& name, const Placement& where,
                               const platform::ParticleSettings& settings);
platform::ParticleSystem& addTo(platform::GameObject& object, const platform::ParticleSettings& settings);

}  // namespace particle_effect
