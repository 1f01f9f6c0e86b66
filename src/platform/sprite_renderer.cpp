#include "platform/sprite_renderer.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

WorldQuad SpriteRenderer::quad() const {
  return WorldQuad::of(transform(), drawnSize(), sprite.pivot, flipX, flipY);
}

void SpriteRenderer::onAttached() {
  world().render().attach(*this, RenderKind::Sprite, slot_);
}

void SpriteRenderer::onDetached() {
  world().render().detach(slot_);
}

}  // namespace platform
