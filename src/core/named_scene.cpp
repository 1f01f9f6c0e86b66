/*
 * Checks a name against the scene registry before loading and replaces an unknown one.
 */
#include "core/named_scene.h"

#include "platform/log.h"
#include "platform/scene_registry.h"
#include "platform/world.h"

bool NamedScene::Exists(const std::string& sceneName) {
  return !sceneName.empty() && platform::scenes::find(sceneName) != nullptr;
}

std::string NamedScene::Load(const std::string& sceneName) {
  std::string name = sceneName;
  if (!Exists(name)) {
    // The main menu is the last resort and is not looked up itself.
    const std::string fallback = Exists(kGamesHub) ? kGamesHub : kMainMenu;
    platform::log::error("no scene is named \"" + sceneName + "\"; going to \"" + fallback + "\"");
    name = fallback;
  }
  // The name is returned without a world too, so it does not prove that a load was asked for.
  if (auto* world = platform::World::current()) world->loadScene(name);
  return name;
}
