/*
 * Moves the content's anchoredPosition in response to finger drags, linked scroll bars, inertia
 * and direct calls. Drags arrive in the event pass; LateUpdate then applies bar changes, runs the
 * glide, brings the bars up to date and tells listeners. Edges are compared in screen pixels and
 * converted to the units of the content's parent only when a move is written. state_ carries the
 * dragging finger, its starting positions and last frame's values between these calls.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/scrollbar.h"
#include "platform/world.h"

namespace platform {
namespace {
constexpr float kMinScale = 1e-6f;
constexpr float kStopSpeed = 1;  // reference units per second
}  // namespace

ScreenRect ScrollRect::viewRect() const {
  if (const RectTransform* v = viewport.get()) return v->screenRect();
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  return own ? own->screenRect() : ScreenRect{};
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.get();
  if (!c) return {0, 0};
  const ScreenRect view = viewRect();
  const ScreenRect box = c->screenRect();
  Vec2 n{0, 0};
  for (int a = 0; a < 2; ++a) {
    const float hidden = box.size[a] - view.size[a];
    // With the view at 0..100 and the content at -50..250, hidden is 200 and the result 0.25. An
    // axis with nothing hidden stays at 0.
    if (hidden > 0) n[a] = std::clamp((view.min[a] - box.min[a]) / hidden, 0.0f, 1.0f);
  }
  return n;
}

void ScrollRect::shiftContent(int axis, float pixels) {
  RectTransform* c = content.get();
  if (!c || pixels == 0) return;
  const float scale = c->parentLayout().frame.scale[axis];
  // Under a parent scaled to almost nothing the division below would blow up, so the content stays
  // put.
  if (std::abs(scale) < kMinScale) return;
  c->anchoredPosition[axis] += pixels / scale;
}

void ScrollRect::setAxisNormalized(int axis, float value) {
  const RectTransform* c = content.get();
  if (!c) return;
  const ScreenRect view = viewRect();
  const ScreenRect box = c->screenRect();
  const float hidden = box.size[axis] - view.size[axis];
  if (hidden <= 0) return;
  // The shift is the wanted left or bottom edge minus the present one: with 200 pixels hidden, a
  // value of 0.25 puts the content's edge 50 pixels before the view's.
  shiftContent(axis, view.min[axis] - std::clamp(value, 0.0f, 1.0f) * hidden - box.min[axis]);
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
  setAxisNormalized(0, position.x);
  setAxisNormalized(1, position.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
  setAxisNormalized(0, x);
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
  setAxisNormalized(1, y);
}

void ScrollRect::clampContent() {
  const RectTransform* c = content.get();
  if (!c) return;
  const ScreenRect view = viewRect();
  for (int a = 0; a < 2; ++a) {
    if (!axisEnabled(a)) continue;
    const ScreenRect box = c->screenRect();
    float gap = 0;
    // Content that fits is handled first and pinned to the min edge. For larger content in a view
    // of 0..100, a box at 20..220 shifts by -20 and one at -150..50 by 50.
    if (box.size[a] <= view.size[a])
      gap = view.min[a] - box.min[a];
    else if (box.min[a] > view.min[a])
      gap = view.min[a] - box.min[a];
    else if (box.max()[a] < view.max()[a])
      gap = view.max()[a] - box.max()[a];
    if (gap == 0) continue;
    shiftContent(a, gap);
    velocity[a] = 0;
  }
}

void ScrollRect::onPotentialDrag(const PointerEvent&) {
  velocity = {0, 0};
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  const RectTransform* c = content.get();
  // A second finger cannot take over a drag already running, as the start positions belong to the
  // first.
  if (!c || state_->dragging) return;
  state_->dragging = true;
  state_->finger = e.fingerId;
  state_->pointerStart = e.position;
  state_->contentStart = c->anchoredPosition;
  velocity = {0, 0};
}

void ScrollRect::onDrag(const PointerEvent& e) {
  RectTransform* c = content.get();
  if (!c || !state_->dragging || state_->finger != e.fingerId) return;
  const Vec2 scale = c->parentLayout().frame.scale;
  for (int a = 0; a < 2; ++a) {
    if (!axisEnabled(a) || std::abs(scale[a]) < kMinScale) continue;
    // Measured from where the drag began rather than from the last event, so movement lost to
    // clamping does not build up and the content stays tied to the finger when it comes back.
    c->anchoredPosition[a] = state_->contentStart[a] + (e.position[a] - state_->pointerStart[a]) / scale[a];
  }
  clampContent();
}

void ScrollRect::onEndDrag(const PointerEvent& e) {
  // The velocity is left as it is, for LateUpdate to glide on with.
  if (state_->finger == e.fingerId) state_->dragging = false;
}

std::array<bool, 2> ScrollRect::syncFromBars() {
  std::array<bool, 2> positioned{false, false};
  const Ref<Scrollbar>* bars[2] = {&horizontalScrollbar, &verticalScrollbar};
  for (int a = 0; a < 2; ++a) {
    const Scrollbar* bar = bars[a]->get();
    // An empty stored value equals no float, so the first pass takes its position from the bar.
    if (!bar || state_->barValues[a] == bar->value()) continue;
    setAxisNormalized(a, bar->value());
    velocity[a] = 0;
    positioned[a] = true;
  }
  return positioned;
}

void ScrollRect::updateBars(Vec2 normalized, std::array<bool, 2> positionedByBar) {
  // Content is not checked here; LateUpdate returns early without it.
  const RectTransform* c = content.get();
  const ScreenRect view = viewRect();
  const ScreenRect box = c->screenRect();
  const Ref<Scrollbar>* bars[2] = {&horizontalScrollbar, &verticalScrollbar};
  for (int a = 0; a < 2; ++a) {
    Scrollbar* bar = bars[a]->get();
    if (!bar) continue;
    const bool scrollable = box.size[a] > view.size[a];
    bar->setSize(scrollable ? view.size[a] / box.size[a] : 1);
    // A bar that just placed the content keeps its exact value; over content that cannot scroll,
    // the bar keeps whatever value it was given.
    if (scrollable && !positionedByBar[a]) bar->setValueWithoutNotify(normalized[a]);
    // Read back from the bar, since it may have clamped or kept its value; otherwise syncFromBars
    // would take the difference for an outside change next frame.
    state_->barValues[a] = bar->value();
  }
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = world().time().unscaledDeltaTime;
  // Comes before the glide, so an axis just placed by a bar has its velocity cleared and does not
  // drift off.
  const std::array<bool, 2> positioned = syncFromBars();
  if (!inertia) {
    velocity = {0, 0};
  } else if (state_->dragging) {
    if (dt > 0) {
      const Vec2 now = (c->anchoredPosition - state_->lastContentPosition) / dt;
      // Smooths the measured speed: a frame of 0.02 s moves velocity 20% of the way to it, and one
      // of 0.1 s or longer takes it over whole.
      velocity += (now - velocity) * std::min(dt * 10, 1.0f);
    }
  } else if (velocity != Vec2{0, 0}) {
    for (int a = 0; a < 2; ++a) {
      // Raising the rate to dt makes the decay independent of frame rate: two frames of 0.5 s
      // leave the same share as one of 1 s.
      velocity[a] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity[a]) < kStopSpeed || !axisEnabled(a)) velocity[a] = 0;
      c->anchoredPosition[a] += velocity[a] * dt;
    }
    clampContent();
  }
  // Taken after bars and glide have moved the content, so the next frame's difference holds only
  // later movement, such as a drag.
  state_->lastContentPosition = c->anchoredPosition;

  const Vec2 n = normalizedPosition();
  updateBars(n, positioned);
  // The first pass has nothing to compare with, so it records the position without reporting it.
  const bool report = state_->lastNormalized && *state_->lastNormalized != n;
  state_->lastNormalized = n;
  if (!report) return;
  // Iterates over a copy, so a listener may add or remove entries in onValueChanged.
  const auto listeners = onValueChanged;
  for (const auto& l : listeners)
    if (l) l(n);
}

}  // namespace platform
