#pragma once
// Material: how a renderer that takes one colours what it draws. The material's colour multiplies
// the renderer's own colours, so one material (a string, a ribbon) can tint many lines. Shared and
// immutable once made; a renderer without one draws its own colours as they are.
#include <memory>
#include <string>

#include "platform/math.h"

namespace platform {

struct Material {
  std::string name;
  Color color = Color::white();

  Color tint(const Color& c) const { return {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a}; }
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace platform
