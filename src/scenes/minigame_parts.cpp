/*
 * Builds the common pieces of a mini-game scene from the shared menu managers, the particle helper
 * and the shell's buttons. Each function creates its objects in the given world, and the burst and
 * the button come back as references, so the scene can play the one and adjust the other.
 */
#include "scenes/minigame_parts.h"

#include "core/names.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/particle_effect.h"
#include "shell/scene_switch.h"

namespace minigame_parts {

void addManagersAndCamera(platform::World& world) {
  shell_ui::addManagers(world);
  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = tags::MainCamera;
  camera.transform().setPosition({0, 0, -10});
  // Half the view's height: 5 shows y from -5 to 5 around the camera.
  camera.addComponent<platform::Camera>().orthographicSize = 5;
}

// The emission rate is 0, so the particles come from the single burst of `count`; a cone angle of
// 180 opens it to every direction.
platform::ParticleSystem& burst(platform::World& world, const std::string& name, const BurstDef& def) {
  return particle_effect::make(world, name, {.parent = def.parent, .at = def.at},
                               {.playOnAwake = false,
                                .loop = false,
                                .duration = 0.3f,
                                .emissionRate = 0,
                                .burstCount = def.count,
                                .startSpeed = def.speed,
                                .startLifetime = def.lifetime,
                                .startSize = 0.3f,
                                .coneAngle = 180,
                                .startColor = def.color,
                                .rendering = {def.layer, def.order}});
}

SceneSwitch& leaveButton(platform::World& world, platform::Transform& parent, const std::string& name,
                         const char* art, const shell_ui::Place& place, const std::string& scene) {
  platform::Button& b = shell_ui::button(world, parent, name, art, place, {}, "", shell_ui::ButtonSound::Own);
  auto& sw = b.gameObject().addComponent<SceneSwitch>();
  platform::Ref<SceneSwitch> ref = sw;
  // The handler outlives this call, so it copies the scene name and looks the switch up again at
  // each click, doing nothing if it is gone.
  b.onClick.push_back([ref, scene] {
    if (auto* s = ref.get()) s->SceneChanger(scene);
  });
  return sw;
}

}  // namespace minigame_parts
