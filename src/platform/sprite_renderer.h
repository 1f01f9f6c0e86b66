#pragma once
// SpriteRenderer: draws a Sprite on its object in a sorting layer at a sorting order, tinted by
// colour (alpha included). Simple mode draws the sprite at its own size; Sliced stretches the middle
// of a 9-slice (Sprite::border) to `size`; Tiled repeats the sprite over `size` from its bottom left.
// Sizes are world units at scale 1; the object's lossy scale, z angle and flips apply on top.
#include <string>

#include "platform/component.h"
#include "platform/render_system.h"
#include "platform/sprite.h"
#include "platform/world_quad.h"

namespace platform {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Masking by the world rectangles of the active SpriteMasks (any layer).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public Component {
  PLATFORM_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}
  SpriteRenderer(const SpriteRenderer&) = default;

  Sprite sprite;
  Color color = Color::white();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // drawn size in Sliced and Tiled modes
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // The local size drawn: the sprite's own in Simple mode, `size` otherwise.
  Vec2 drawnSize() const { return drawMode == SpriteDrawMode::Simple ? sprite.size : size; }
  WorldQuad quad() const;
  // World axis-aligned box of the drawn (scaled, turned) rectangle.
  Bounds bounds() const { return quad().bounds(); }
  // Whether the main camera saw it at the last visibility update.
  bool isVisible() const { return slot_.visible; }

 protected:
  void onAttached() override;
  void onDetached() override;

 private:
  friend class RenderSystem;
  // The box of the last visibility pass, worked out again only after the object's pose or the
  // drawn rectangle changed.
  Bounds visibilityBounds();
  struct BoxCache {
    Vec2 size{0, 0};
    Vec2 pivot{0, 0};
    bool flipX = false;
    bool flipY = false;
    Bounds bounds;
  };

  RenderSlot slot_;
  BoxCache box_;
};

}  // namespace platform
