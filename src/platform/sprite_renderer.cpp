/*
 * Computes a sprite's world quad and box, and ties the renderer to the render system between
 * attach and detach. The box is cached for visibility passes, while quad() and bounds() always
 * compute afresh. Colour tracks are registered during static initialization.
 */
#include "platform/sprite_renderer.h"

#include "platform/animated_property.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {
namespace {
// Animator tracks "SpriteRenderer.color.r/g/b/a" drive the first sprite renderer of their object;
// on an object without one they do nothing and read as 0.
const bool g_colourProperties = [] {
  const char* channels[] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i) {
    // Captures i by value, so each registered pair of callbacks keeps its own channel after the
    // loop moves on.
    auto channel = [i](Color& c) -> float& { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; };
    registerAnimatedProperty(
        std::string("SpriteRenderer.color.") + channels[i],
        [channel](GameObject& o, float v) {
          if (auto* r = o.getComponent<SpriteRenderer>()) channel(r->color) = v;
        },
        [channel](GameObject& o) {
          auto* r = o.getComponent<SpriteRenderer>();
          return r ? channel(r->color) : 0.0f;
        });
  }
  return true;
}();
}  // namespace

WorldQuad SpriteRenderer::quad() const {
  return WorldQuad::of(transform(), drawnSize(), sprite.pivot, flipX, flipY);
}

Bounds SpriteRenderer::visibilityBounds() {
  const Vec2 drawn = drawnSize();
  // The public size, pivot and flip fields can change without notice, so they are compared by
  // value; a moved pose is read from the slot's flag.
  if (slot_.poseMoved || box_.size != drawn || box_.pivot != sprite.pivot || box_.flipX != flipX ||
      box_.flipY != flipY) {
    box_ = {drawn, sprite.pivot, flipX, flipY, bounds()};
    slot_.poseMoved = false;
  }
  return box_.bounds;
}

void SpriteRenderer::onAttached() {
  world().render().attach(*this, RenderKind::Sprite, slot_);
}

void SpriteRenderer::onDetached() {
  world().render().detach(slot_);
}

}  // namespace platform
