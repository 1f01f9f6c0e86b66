#pragma once
// A component's place in scene order (roots in order, each depth first, an object's components
// before its children's, components in order) as a key that compares lexicographically: what a
// walk of the scene would meet first has the smaller key. For caches that sort a few components
// once instead of walking the scene on every use.
#include <cstdint>
#include <vector>

namespace platform {

class Component;

std::vector<std::uint32_t> sceneOrderKey(const Component& component);

}  // namespace platform
