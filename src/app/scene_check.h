#pragma once
// The check of a scene name against the scene registry, shared by --scene and the `scene` command.
#include <optional>
#include <string>

namespace app {

// nullopt for a registered scene, else "unknown scene 'X'; known scenes: A, B, ...".
std::optional<std::string> unknownSceneError(const std::string& name);

}  // namespace app
