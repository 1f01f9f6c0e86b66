/*
 * Computes a UI element's rectangle on demand by recursing up the Transform parents to the root
 * canvas, then applying anchors, pivot and scale level by level on the way back. Nothing is
 * cached, so a query costs the whole ancestor chain.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {

ScreenRect RectLayout::screenRect() const {
  if (!placed) return {};
  const Vec2 a = frame.toPixels(rectMin);
  const Vec2 b = frame.toPixels(rectMin + rectSize);
  // A negative scale swaps the two corners; min and abs keep the size from going negative.
  return {glm::min(a, b), glm::abs(b - a)};
}

RectLayout RectTransform::layout() const {
  return layoutOf(transform());
}

RectLayout RectTransform::parentLayout() const {
  const Transform* p = transform().parent();
  return p ? layoutOf(*p) : RectLayout{};
}

RectLayout RectTransform::layoutOf(const Transform& object) {
  const GameObject& o = object.gameObject();
  if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRootCanvas()) return c->layout();
  const RectTransform* rt = o.getComponent<RectTransform>();
  const RectLayout container = object.parent() ? layoutOf(*object.parent()) : RectLayout{};
  if (!rt || !container.placed) return container;

  const Vec2 lo = container.rectMin + container.rectSize * rt->anchorMin;
  const Vec2 hi = container.rectMin + container.rectSize * rt->anchorMax;
  const Vec2 size = glm::max(hi - lo + rt->sizeDelta, Vec2{0, 0});
  const Vec3 offset = object.localPosition();
  const Vec2 pivotPoint = lo + (hi - lo) * rt->pivot + rt->anchoredPosition + Vec2{offset.x, offset.y};
  const Vec3 scale = object.localScale();
  RectLayout out;
  out.placed = true;
  out.frame = {container.frame.toPixels(pivotPoint), container.frame.scale * Vec2{scale.x, scale.y}};
  // With centred anchors and pivot, sizeDelta.x 100 and scale 2 give rectMin.x -50 here and 200
  // pixels on screen under a container of scale 1.
  out.rectMin = -rt->pivot * size;
  out.rectSize = size;
  return out;
}

}  // namespace platform
