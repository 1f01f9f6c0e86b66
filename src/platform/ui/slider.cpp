/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and maps finger positions
 * back to a value. A press stores its offset from the handle's centre, and follow() subtracts it
 * on that press and on later drags. Changes pass through set(), which limits the value and lays
 * out the parts; listeners hear of them only through setValue.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace platform {
namespace {
bool vertical(AxisDirection d) {
  return d == AxisDirection::BottomToTop || d == AxisDirection::TopToBottom;
}
bool reversed(AxisDirection d) {
  return d == AxisDirection::RightToLeft || d == AxisDirection::TopToBottom;
}
}  // namespace

bool Slider::set(float v) {
  // The bounds may be given in descending order, but std::clamp needs lo <= hi.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, so setting the same value again picks up new bounds or a new
  // direction.
  layoutParts();
  return changed;
}

void Slider::setValue(float v) {
  if (!set(v)) return;
  const auto listeners = onValueChanged;
  for (const auto& l : listeners)
    if (l) l(value_);
}

void Slider::setValueWithoutNotify(float v) {
  set(v);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
  // Descending bounds work too: from 10 to 0, t = 0.25 gives 7.5, which normalizedValue turns back
  // into 0.25.
  setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::layoutParts() {
  const int axis = vertical(direction) ? 1 : 0;
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    // A reversed fill is fixed at the far end and grows backwards: t = 0.25 covers 0.75..1.
    fill->anchorMin[axis] = reversed(direction) ? 1 - t : 0;
    fill->anchorMax[axis] = reversed(direction) ? 1 : t;
  }
  if (RectTransform* handle = handleRect.get())
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed(direction) ? 1 - t : t;
}

ScreenRect Slider::track() const {
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (const RectTransform* rt = part->get()) return rt->parentLayout().screenRect();
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  return own ? own->screenRect() : ScreenRect{};
}

void Slider::follow(Vec2 pixel) {
  const ScreenRect r = track();
  const int axis = vertical(direction) ? 1 : 0;
  if (!interactable || r.size[axis] <= 0) return;
  // On a track from 100 to 300, a finger at 160 with a grip of 10 gives 0.25. The handle's centre
  // spans the full track, so its length is not deducted.
  const float t = (pixel[axis] - grip_.value[axis] - r.min[axis]) / r.size[axis];
  setNormalizedValue(reversed(direction) ? 1 - t : t);
}

void Slider::onPointerDown(const PointerEvent& e) {
  grip_.value = {0, 0};
  if (const RectTransform* handle = handleRect.get()) {
    const ScreenRect h = handle->screenRect();
    if (h.contains(e.position)) grip_.value = e.position - h.center();
  }
  follow(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
  follow(e.position);
}

}  // namespace platform
