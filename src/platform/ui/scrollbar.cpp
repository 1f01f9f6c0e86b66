/*
 * Turns a value and a relative size into handle anchors, and finger positions back into values. A
 * press records where the handle was gripped and follows the finger at once; later drags reuse
 * that grip. Both setters go through set(), which clamps and lays out the handle, but only
 * setValue calls listeners.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/game_object.h"

namespace platform {
namespace {
int axisOf(AxisDirection d) {
  return d == AxisDirection::BottomToTop || d == AxisDirection::TopToBottom ? 1 : 0;
}
bool reversed(AxisDirection d) {
  return d == AxisDirection::RightToLeft || d == AxisDirection::TopToBottom;
}
}  // namespace

bool Scrollbar::set(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  const bool changed = v != value_;
  value_ = v;
  layoutHandle();
  return changed;
}

void Scrollbar::setValue(float v) {
  if (!set(v)) return;
  // The copy lets a listener change onValueChanged while the loop runs.
  const auto listeners = onValueChanged;
  for (const auto& l : listeners)
    if (l) l(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
  set(v);
}

void Scrollbar::setSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  layoutHandle();
}

void Scrollbar::layoutHandle() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  const int axis = axisOf(direction);
  // Value 0.25 and size 0.2 put the handle at 0.2..0.4; reversed, it sits at 0.6..0.8.
  float lo = value_ * (1 - size_);
  if (reversed(direction)) lo = 1 - size_ - lo;
  handle->anchorMin[axis] = lo;
  handle->anchorMax[axis] = lo + size_;
}

void Scrollbar::follow(Vec2 pixel) {
  const RectTransform* handle = handleRect.get();
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  const ScreenRect track = handle ? handle->parentLayout().screenRect()
                           : own  ? own->screenRect()
                                  : ScreenRect{};
  const int axis = axisOf(direction);
  // The handle's own length is not travel. When it fills the track nothing is left to divide by,
  // so the value stays.
  const float travel = track.size[axis] * (1 - size_);
  if (!interactable || travel <= 0) return;
  const float handleStart = pixel[axis] - grip_.value - track.size[axis] * size_ * 0.5f;
  const float t = (handleStart - track.min[axis]) / travel;
  setValue(reversed(direction) ? 1 - t : t);
}

void Scrollbar::onPointerDown(const PointerEvent& e) {
  // Cleared first, so a press off the handle centres it on the finger instead of reusing the last
  // grip.
  grip_.value = 0;
  if (const RectTransform* handle = handleRect.get()) {
    const ScreenRect h = handle->screenRect();
    if (h.contains(e.position)) grip_.value = (e.position - h.center())[axisOf(direction)];
  }
  follow(e.position);
}

void Scrollbar::onDrag(const PointerEvent& e) {
  follow(e.position);
}

}  // namespace platform
