/*
 * Turns the frame's touches into calls on pointer handlers. A new touch is hit-tested once to
 * choose its press and drag handlers, which are kept in pointers_ under the finger id; later
 * touches of that finger go to those handlers wherever the finger is. Release ends the press, the
 * click and the drag, and then the entry is removed. Handlers are held by Ref and looked up again
 * before calls, since an earlier callback may have destroyed them.
 */
#include "platform/event_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/pointer_handler.h"
#include "platform/world.h"

namespace platform {
namespace {
// Gives nullptr for an empty or destroyed reference, because dynamic_cast of a null pointer is
// null; callers test the result instead of the reference.
PointerHandler* handlerOf(const Ref<Component>& c) {
  return dynamic_cast<PointerHandler*>(c.get());
}

// The nearest active, enabled handler at or above the object that wants the event.
template <class Wants>
Component* handlerAbove(GameObject* object, Wants wants) {
  // Climbs from the hit object to the root, so a hit on an icon inside a button reaches the
  // button. Disabled handlers are passed over and the climb goes on. On one object the component
  // attached first wins.
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && wants(*h))
        return c.get();
  return nullptr;
}

Component* pressHandlerAbove(GameObject* object) {
  return handlerAbove(object, [](const PointerHandler& h) { return h.takesPress(); });
}
}  // namespace

GameObject* EventSystem::raycastTop(Vec2 pixel) const {
  const Graphic* hit = world_.uiGraphics().raycastTop(pixel);
  return hit ? &hit->gameObject() : nullptr;
}

bool EventSystem::isPointerOverGameObject(int fingerId) const {
  const std::optional<Touch> t = world_.input().touchOfFinger(fingerId);
  return t && raycastTop(t->position) != nullptr;
}

bool EventSystem::isPointerOverGameObject() const {
  const Input& input = world_.input();
  if (!input.pointerFinger()) return false;
  const Vec3 p = input.mousePosition();
  return raycastTop({p.x, p.y}) != nullptr;
}

Vec2 EventSystem::rectCenter(GameObject& object) const {
  const Canvas* canvas = object.getComponent<Canvas>();
  // A root canvas counts as laid out without a RectTransform; other objects need one, and the
  // layout must also have been placed.
  const bool laidOut = (canvas && canvas->isRootCanvas()) || object.getComponent<RectTransform>();
  const RectLayout layout = RectTransform::layoutOf(object.transform());
  if (!laidOut || !layout.placed) {
    log::error("UI: '" + object.path() + "' is not laid out on a canvas");
    return {-1, -1};
  }
  return layout.screenRect().center();
}

void EventSystem::process() {
  // Input reports every touch down to its Ended or Canceled frame, so each pointer is released once.
  Input& input = world_.input();
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch t = input.touch(i);
    if (t.phase == TouchPhase::Began) {
      pressBegan(t);
      continue;
    }
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.finger == t.fingerId; });
    // A finger with no stored press, such as one whose Began was not seen here, is ignored until
    // it goes down again.
    if (it == pointers_.end()) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      pointerReleased(*it, t);
      pointers_.erase(it);
    } else {
      pointerMoved(*it, t);
    }
  }
}

void EventSystem::pressBegan(const Touch& t) {
  GameObject* hit = raycastTop(t.position);
  Pointer p;
  p.finger = t.fingerId;
  p.pressPosition = t.position;
  p.press = pressHandlerAbove(hit);
  p.drag = handlerAbove(hit, [](const PointerHandler& h) { return h.takesDrag(); });
  // Stored even when nothing was hit, with both handlers empty. The entry is added before the
  // callbacks run, so they already find the pointer registered.
  pointers_.push_back(p);
  const PointerEvent e{t.fingerId, t.position, t.position, {0, 0}, Ref<GameObject>(hit)};
  if (PointerHandler* h = handlerOf(p.press)) h->onPointerDown(e);
  if (PointerHandler* h = handlerOf(p.drag)) h->onPotentialDrag(e);
}

void EventSystem::pointerMoved(Pointer& p, const Touch& t) {
  // A press that found no handler stays inert for its whole life, which also saves the raycast
  // below.
  if (!p.press && !p.drag) return;
  const PointerEvent e{t.fingerId, t.position, p.pressPosition, t.deltaPosition,
                       Ref<GameObject>(raycastTop(t.position))};
  PointerHandler* drag = handlerOf(p.drag);
  // The distance is measured from the press position, not from the last frame, so slow movement
  // adds up. With a threshold of 10, a press at (100, 100) starts dragging at (106, 108). The
  // frame that begins the drag also sends onDrag below.
  if (drag && !p.dragging && t.phase == TouchPhase::Moved &&
      (!drag->dragNeedsThreshold() || glm::distance(t.position, p.pressPosition) >= pixelDragThreshold)) {
    p.dragging = true;
    drag->onBeginDrag(e);
    if (p.press.get() != p.drag.get()) {
      // The drag takes the finger over: the press ends without a click.
      const Ref<Component> press = p.press;
      // Cleared before the callback, so this press gets neither onPointerStay below nor a second
      // onPointerUp at release.
      p.press.reset();
      p.clickable = false;
      if (PointerHandler* h = handlerOf(press)) h->onPointerUp(e);
    }
  }
  if (p.dragging && t.phase == TouchPhase::Moved)
    if (PointerHandler* h = handlerOf(p.drag)) h->onDrag(e);
  if (PointerHandler* h = handlerOf(p.press)) h->onPointerStay(e);
}

void EventSystem::pointerReleased(const Pointer& p, const Touch& t) {
  GameObject* over = raycastTop(t.position);
  const PointerEvent e{t.fingerId, t.position, p.pressPosition, t.deltaPosition, Ref<GameObject>(over)};
  // Decided before any callback runs, so a handler that moves or hides its object in onPointerUp
  // does not change the outcome. The handler found under the finger now must be the very component
  // that was pressed.
  const bool clicks =
      t.phase == TouchPhase::Ended && p.clickable && p.press && pressHandlerAbove(over) == p.press.get();
  // The last frame does not pass through pointerMoved, so its remaining movement is delivered
  // here, ahead of onEndDrag.
  if (p.dragging && e.delta != Vec2{0, 0})
    if (PointerHandler* h = handlerOf(p.drag)) h->onDrag(e);
  if (PointerHandler* h = handlerOf(p.press)) h->onPointerUp(e);
  if (clicks)
    if (PointerHandler* h = handlerOf(p.press)) h->onPointerClick(e);
  if (p.dragging)
    if (PointerHandler* h = handlerOf(p.drag)) h->onEndDrag(e);
}

}  // namespace platform
