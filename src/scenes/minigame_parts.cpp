#include "scenes/minigame_parts.h"

#include "core/names.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "shell/scene_switch.h"

namespace minigame_parts {

void addManagersAndCamera(platform::World& world) {
  shell_ui::addManagers(world);
  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = tags::MainCamera;
  camera.transform().setPosition({0, 0, -10});
  camera.addComponent<platform::Camera>().orthographicSize = 5;
}

platform::ParticleSystem& burst(platform::World& world, const std::string& name, const BurstDef& def) {
  platform::GameObject& o = world.createObject(name, def.parent);
  o.transform().setLocalPosition(def.at);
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

SceneSwitch& leaveButton(platform::World& world, platform::Transform& parent, const std::string& name,
                         const char* art, const shell_ui::Place& place, const std::string& scene) {
  platform::Button& b = shell_ui::button(world, parent, name, art, place, {}, "", shell_ui::ButtonSound::Own);
  auto& sw = b.gameObject().addComponent<SceneSwitch>();
  platform::Ref<SceneSwitch> ref = sw;
  b.onClick.push_back([ref, scene] {
    if (auto* s = ref.get()) s->SceneChanger(scene);
  });
  return sw;
}

}  // namespace minigame_parts
