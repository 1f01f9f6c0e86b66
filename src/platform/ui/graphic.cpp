/*
 * Looks up a graphic's rectangle, root canvas and button tint afresh on each call, and adds the
 * graphic to the world's registry on attach and removes it on detach.
 */
#include "platform/ui/graphic.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
  return gameObject().getComponent<RectTransform>();
}

ScreenRect Graphic::screenRect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->screenRect() : ScreenRect{};
}

const Canvas* Graphic::canvas() const {
  const Canvas* found = nullptr;
  // The walk goes on past the first canvas found, so the outermost one wins over any nested
  // canvas.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
  return found;
}

void Graphic::onAttached() {
  world().uiGraphics().add(*this);
}

void Graphic::onDetached() {
  world().uiGraphics().remove(*this);
}

Color Graphic::displayColor() const {
  const Button* button = gameObject().getComponent<Button>();
  return button && button->targetGraphic() == this ? color * button->tint() : color;
}

}  // namespace platform
