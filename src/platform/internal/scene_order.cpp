#include "platform/internal/scene_order.h"

#include <algorithm>

#include "platform/game_object.h"

namespace platform {

std::vector<std::uint32_t> sceneOrderKey(const Component& component) {
  // Built from the component up and turned round. Sibling indices count from 1 so that the 0 in
  // front of the component's index puts an object's own components before all of its children.
  const auto& components = component.gameObject().components();
  std::vector<std::uint32_t> key{
      static_cast<std::uint32_t>(std::find_if(components.begin(), components.end(),
                                              [&](const auto& c) { return c.get() == &component; }) -
                                 components.begin()),
      0};
  for (const Transform* t = &component.transform(); t; t = t->parent())
    key.push_back(static_cast<std::uint32_t>(t->siblingIndex()) + 1);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace platform
