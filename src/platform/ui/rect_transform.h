#pragma once
// RectTransform: the layout of a UI element, a component beside its object's Transform (the UI
// hierarchy is the Transform hierarchy). Values are in the canvas's reference units.
//
// An element is placed inside its container: the rectangle of the nearest ancestor that has a
// RectTransform, or of the root canvas (the whole screen). Objects without a RectTransform in
// between are transparent. With the container's rectangle R:
//   anchor box  = R.min + R.size * anchorMin  ..  R.min + R.size * anchorMax
//   size        = anchor box size + sizeDelta (never below zero)
//   pivot point = lerp(anchor box, pivot) + anchoredPosition + Transform localPosition (x, y)
// The Transform's localPosition is an extra offset (tweens move UI that way) and its localScale
// scales the element and everything below it about the pivot. Rotation is ignored by layout and
// hit-testing. Layout is computed on demand, so it always follows the screen size.
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// A rectangle in pixels, origin at the bottom left of the screen; edges included in contains().
struct ScreenRect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool empty() const { return size.x <= 0 || size.y <= 0; }
  bool contains(Vec2 p) const {
    return !empty() && p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y;
  }
};

// Where an element's own units land on the screen: its local point p (origin at its pivot) is at
// origin + scale * p pixels.
struct UiFrame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 toPixels(Vec2 p) const { return origin + scale * p; }
};

// An element's rectangle in its own units (relative to its pivot) and its frame. Not placed: the
// element is under no canvas; its screen rectangle is empty.
struct RectLayout {
  bool placed = false;
  UiFrame frame;
  Vec2 rectMin{0, 0};
  Vec2 rectSize{0, 0};
  ScreenRect screenRect() const;
};

class RectTransform final : public Component {
  PLATFORM_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  ScreenRect screenRect() const { return layout().screenRect(); }
  // Size in reference units before scaling.
  Vec2 rectSize() const { return layout().rectSize; }
  RectLayout layout() const;
  // The container's layout (see above).
  RectLayout parentLayout() const;
  // Layout of any object: the root canvas's, its RectTransform's, or else its container's.
  static RectLayout layoutOf(const Transform& object);
};

}  // namespace platform
