#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along its track. The
// track is the parent rectangle of the handle (else of the fill, else the slider's own); pressing
// on the handle keeps the grip offset, pressing elsewhere jumps the handle under the finger.
// Setting the value clamps it (and rounds it with wholeNumbers), lays out the fill and handle
// (their anchors along the slider's axis) and, when it changed, calls onValueChanged in order.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/transient.h"

namespace platform {

enum class AxisDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  AxisDirection direction = AxisDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0..1 along the track.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  bool takesPress() const override { return true; }
  bool takesDrag() const override { return true; }
  bool dragNeedsThreshold() const override { return false; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

 private:
  bool set(float v);  // true when the value changed
  void layoutParts();
  ScreenRect track() const;
  void follow(Vec2 pixel);

  float value_ = 0;
  Transient<Vec2> grip_;  // finger minus handle centre, in pixels, for this press
};

}  // namespace platform
