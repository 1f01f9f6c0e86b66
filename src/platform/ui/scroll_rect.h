#pragma once
// ScrollRect: a scroll view. Dragging inside it (after the event system's drag threshold, so a
// press on a button in the list stays a tap until the finger travels) moves `content` along the
// enabled axes within `viewport` (empty: the ScrollRect's own rectangle). Movement is clamped: the
// content never leaves a gap at an edge; content smaller than the viewport rests at its
// min edges. Released, it glides on with `velocity` (reference units per second) decaying by
// decelerationRate per second, in real time (it scrolls while the game is paused).
//
// normalizedPosition: 0 when the content's left / bottom edge is at the viewport's, 1 at the
// right / top. Linked scroll bars follow it, with size = viewport / content; a scroll bar whose
// value was set from elsewhere (dragged, or by code) moves the content in the next LateUpdate, and
// on the first one the bars' values give the starting position. onValueChanged gets the new
// normalized position once per frame in which it changed.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/transient.h"

namespace platform {

class Scrollbar;

class ScrollRect final : public Behaviour, public PointerHandler {
  PLATFORM_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity left after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  std::vector<std::function<void(Vec2)>> onValueChanged;
  Vec2 velocity{0, 0};

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);
  bool dragging() const { return state_->dragging; }

  bool takesDrag() const override { return true; }
  void onPotentialDrag(const PointerEvent& e) override;
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void LateUpdate() override;

 private:
  struct State {
    bool dragging = false;
    int finger = -1;
    Vec2 pointerStart{0, 0};
    Vec2 contentStart{0, 0};
    Vec2 lastContentPosition{0, 0};
    std::optional<Vec2> lastNormalized;  // as reported to listeners and bars
    std::optional<float> barValues[2];   // bar values as last written by us
  };
  ScreenRect viewRect() const;
  bool axisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
  void shiftContent(int axis, float pixels);
  // Closes any gap at an edge along the enabled axes, stopping the glide on that axis.
  void clampContent();
  void setAxisNormalized(int axis, float value);
  // Returns which axes a bar positioned this frame.
  std::array<bool, 2> syncFromBars();
  void updateBars(Vec2 normalized, std::array<bool, 2> positionedByBar);

  Transient<State> state_;
};

}  // namespace platform
