#include "scenes/minigame_parts.h"

#include "core/names.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"

namespace minigame_parts {

void addManagersAndCamera(platform::World& world) {
  shell_ui::addManagers(world);
  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = tags::MainCamera;
  camera.transform().setPosition({0, 0, -10});
  camera.addComponent<platform::Camera>().orthographicSize = 5;
}

platform::ParticleSystem& burst(platform::World& world, const std::string& name, const BurstDef& def) {
  platform::GameObject& o = world.createObject(name);
  o.transform().setPosition(def.at);
  auto& ps = o.addComponent<platform::ParticleSystem>();
  ps.playOnAwake = false;
  ps.loop = false;
  ps.duration = 0.3f;
  ps.emissionRate = 0;
  ps.burstCount = def.count;
  ps.startSpeed = def.speed;
  ps.startLifetime = def.lifetime;
  ps.startSize = 0.3f;
  ps.coneAngle = 180;
  ps.startColor = def.color;
  ps.renderer().sortingLayerName = def.layer;
  ps.renderer().sortingOrder = def.order;
  return ps;
}

}  // namespace minigame_parts
