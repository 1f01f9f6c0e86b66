#pragma once
// PointerHandler: what a UI component implements to take pointer events from the event system.
// The event system raycasts the graphics under a finger, then routes each kind of event to the
// nearest active, enabled component at or above the hit object (in the Transform hierarchy) that
// takes it: a press to the nearest that takesPress(), a drag to the nearest that takesDrag().
// Handlers are called during the UI event pass, right after input is sampled each frame.
#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class GameObject;

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0, 0};       // pixels, origin bottom left
  Vec2 pressPosition{0, 0};  // where this finger went down
  Vec2 delta{0, 0};          // since the previous frame
  Ref<GameObject> over;      // top-most UI object under the finger now (empty: none)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool takesPress() const { return false; }
  virtual bool takesDrag() const { return false; }
  // false: a drag starts at the first move instead of after the event system's drag threshold.
  virtual bool dragNeedsThreshold() const { return true; }

  // Press handler: down; every later frame while held; up (also when a drag of another handler
  // takes the finger over, or the touch is cancelled); click when released over the same handler.
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerStay(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  // Drag handler: told of the press at once (a scroll view stops its glide), then begin / drag / end.
  virtual void onPotentialDrag(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace platform
