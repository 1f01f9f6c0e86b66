// "Settings Sandbox": a developer's scene for the pause panel and the rate-us prompt alone. A
// quiet room with a sound of its own (a splashing fountain), the scene's managers, an item freezer,
// the settings button with its panel, and a rate-us prompt that counts the scene's starts. It
// belongs to no game flow.
#include "core/enable_disable_items.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/scene_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/settings_panel_builder.h"
#include "scenes/shell_ui.h"

namespace {

void build(platform::World& world) {
  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().setPosition({0, 0, -10});
  camera.addComponent<platform::Camera>().orthographicSize = 5;
  shell_ui::addManagers(world);

  platform::GameObject& fountain = world.createObject("Fountain");
  fountain.transform().setPosition({3, -1, 0});
  fountain.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = "sample/ball", .size = {2, 2}});
  fountain.addComponent<platform::AudioSource>(
      platform::AudioSourceSettings{.clip = world.audio().clip("splash"), .loop = true});

  auto& items = world.createObject("Items").addComponent<EnableDisableItems>();
  items.hasCameraController = false;
  scenes::SettingsPanelBuilder::addSettingsPanel(world);
  scenes::SettingsPanelBuilder::addRateUsPrompt(world, {.hasCharacterButton = false});
}

platform::SceneRegistration registration("Settings Sandbox", build);

}  // namespace
