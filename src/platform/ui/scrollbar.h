#pragma once
// Scrollbar: a handle of relative length `size` that slides along its track (the handle's parent
// rectangle, else the scrollbar's own); value 0..1 is the handle's place. Dragging the handle keeps
// the grip offset; pressing the track elsewhere jumps the handle's centre under the finger (no
// paging). A ScrollRect linked to it keeps the two in step. Setting the value clamps it, lays out
// the handle's anchors and, when it changed, calls onValueChanged in order.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/transient.h"

namespace platform {

class Scrollbar final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(Scrollbar)
 public:
  AxisDirection direction = AxisDirection::LeftToRight;
  bool interactable = true;
  Ref<RectTransform> handleRect;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float size() const { return size_; }
  void setSize(float s);

  bool takesPress() const override { return true; }
  bool takesDrag() const override { return true; }
  bool dragNeedsThreshold() const override { return false; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

 private:
  bool set(float v);
  void layoutHandle();
  void follow(Vec2 pixel);

  float value_ = 0;
  float size_ = 0.2f;
  Transient<float> grip_;  // finger minus handle centre along the axis, in pixels
};

}  // namespace platform
