/*
 * Keeps scene builders in one map by name; adding a name again replaces its builder.
 */
#include "platform/scene_registry.h"

#include <algorithm>
#include <map>

namespace platform::scenes {
namespace {
// Built on first call, so static initialisers in other files can register in whatever order they
// run.
std::map<std::string, SceneBuilder>& table() {
  static std::map<std::string, SceneBuilder> t;
  return t;
}
}  // namespace

void add(std::string name, SceneBuilder builder) {
  table()[std::move(name)] = std::move(builder);
}

const SceneBuilder* find(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (auto& [name, _] : table()) out.push_back(name);
  return out;
}

}  // namespace platform::scenes
