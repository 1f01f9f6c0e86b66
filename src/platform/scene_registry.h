#pragma once
// Scenes are built by code: a builder creates the scene's objects into the world. Builders register
// themselves by name at static-initialisation time (see SceneRegistration).
#include <functional>
#include <string>
#include <vector>

namespace platform {

class World;
using SceneBuilder = std::function<void(World&)>;

namespace scenes {
void add(std::string name, SceneBuilder builder);
const SceneBuilder* find(const std::string& name);
// Sorted by name.
std::vector<std::string> names();
}  // namespace scenes

struct SceneRegistration {
  SceneRegistration(std::string name, SceneBuilder builder) {
    scenes::add(std::move(name), std::move(builder));
  }
};

}  // namespace platform
