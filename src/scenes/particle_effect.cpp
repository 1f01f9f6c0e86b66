/*
 * Makes particle effects on new or existing objects; both ways end in addTo, so the settings are
 * applied in one place.
 */
#include "scenes/particle_effect.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace particle_effect {

platform::ParticleSystem& make(platform::World& world, const std::string& name, const Placement& where,
                               const platform::ParticleSettings& settings) {
  platform::GameObject& o = world.createObject(name, where.parent);
  // Placed before the system is added, so the effect is already in position when it is configured.
  o.transform().setLocalPosition(where.at);
  if (where.zDegrees != 0) o.transform().setLocalRotation(platform::quatFromZDegrees(where.zDegrees));
  return addTo(o, settings);
}

platform::ParticleSystem& addTo(platform::GameObject& object, const platform::ParticleSettings& settings) {
  auto& p = object.addComponent<platform::ParticleSystem>();
  p.configure(settings);
  return p;
}

}  // namespace particle_effect
