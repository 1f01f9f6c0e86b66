#include "platform/animation_operations.h"

#include <unordered_map>
#include <vector>

namespace platform::animation_operations {
namespace {
std::unordered_map<std::string, std::vector<std::function<bool(Component&)>>>& registry() {
  static std::unordered_map<std::string, std::vector<std::function<bool(Component&)>>> r;
  return r;
}
}  // namespace

void add(std::string name, std::function<bool(Component&)> invoke) {
  registry()[std::move(name)].push_back(std::move(invoke));
}

bool call(const std::string& name, GameObject& object) {
  const auto it = registry().find(name);
  if (it == registry().end()) return false;
  bool any = false;
  // Components may be added by an operation; only those present now receive it.
  const size_t count = object.components().size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *object.components()[i];
    for (const auto& invoke : it->second)
      if (invoke(c)) {
        any = true;
        break;  // one call per component, even when a base and a derived type both registered
      }
  }
  return any;
}

}  // namespace platform::animation_operations
