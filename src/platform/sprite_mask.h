#pragma once
// SpriteMask: a rectangle that shows (or hides) the sprites whose maskInteraction asks for it. The
// mask is the world bounds of its sprite on its object; masks act on sprites of every layer, and
// several active masks act as the union of their rectangles. The mask itself is not drawn.
#include <vector>

#include "platform/component.h"
#include "platform/render_system.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace platform {

class SpriteMask final : public Component {
  PLATFORM_COMPONENT(SpriteMask)
 public:
  SpriteMask() = default;
  explicit SpriteMask(Sprite s) : sprite(std::move(s)) {}
  SpriteMask(const SpriteMask&) = default;

  Sprite sprite;
  Bounds bounds() const;

 protected:
  void onAttached() override;
  void onDetached() override;

 private:
  RenderSlot slot_;
};

// The part of `view` where a sprite with this interaction may draw, as disjoint rectangles: inside
// the union of the masks, or outside it. None gives the whole view.
std::vector<Bounds> maskRegions(const std::vector<Bounds>& masks, SpriteMaskInteraction interaction,
                                const Bounds& view);

}  // namespace platform
