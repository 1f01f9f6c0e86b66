/*
 * Finds the root canvas of a hierarchy and derives scale and layout from it and the current
 * screen, so a nested canvas reports the same values as its root. Draw order comes from the
 * world's graphic registry, which is told whenever a canvas is attached or detached.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/graphic_registry.h"
#include "platform/world.h"

namespace platform {

float Canvas::scaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // A 3840x1080 screen with a 1920x1080 reference has logs 1 and 0; match 0.5 gives 2 ^ 0.5, about
  // 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const Screen& s = world().screen();
  return scaleFactorFor({static_cast<float>(s.width), static_cast<float>(s.height)}, root.referenceResolution,
                        root.matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Keeps overwriting root on the way up, so the topmost canvas wins, not the nearest.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
  return *root;
}

RectLayout Canvas::layout() const {
  const float s = scaleFactor();
  const Screen& screen = world().screen();
  RectLayout out;
  out.placed = true;
  out.frame = {{0, 0}, {s, s}};
  // At s = 2, a 3840x2160 screen measures 1920x1080 units.
  out.rectSize = Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)} / s;
  return out;
}

void Canvas::onAttached() {
  world().uiGraphics().canvasesChanged();
}

void Canvas::onDetached() {
  world().uiGraphics().canvasesChanged();
}

std::vector<Graphic*> Canvas::drawOrder(World& world) {
  return world.uiGraphics().drawOrder();
}

}  // namespace platform
