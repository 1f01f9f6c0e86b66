#pragma once
// On-screen controls that feed the world's Input, for games played with a thumb stick and buttons.
//
// VirtualJoystick: a finger pressed inside its rectangle (it needs a raycast-target graphic, its
// background) pulls the knob towards the finger, at most movementRange reference units from the
// centre; the axes are the knob offset / movementRange, each in -1..1. Releasing (or disabling the
// joystick) springs the knob and the axes back to 0. While useJoyStick is off the joystick ignores
// presses and drags: the knob stays and the axes keep their values. One finger at a time drives it.
// The handle's anchoredPosition is set to the knob offset, so place the handle centred at rest.
//
// VirtualButton: holds the named Input button while at least one finger presses it (pressed in the
// same frame as the touch, released in the frame the last finger lifts or it is disabled).
#include <optional>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/transient.h"

namespace platform {

class VirtualJoystick final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(VirtualJoystick)
 public:
  Ref<RectTransform> handle;
  float movementRange = 100;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  bool useJoyStick = true;

  Vec2 knobOffset() const { return drive_->knob; }
  bool isPressed() const { return drive_->finger.has_value(); }

  bool takesPress() const override { return true; }
  bool takesDrag() const override { return true; }
  bool dragNeedsThreshold() const override { return false; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

 protected:
  void onActivationChanged() override;
  void onDetached() override;

 private:
  struct Drive {
    std::optional<int> finger;
    Vec2 knob{0, 0};
  };
  void pull(Vec2 pixel);
  void apply(Vec2 knob);
  void release();

  Transient<Drive> drive_;
};

class VirtualButton final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(VirtualButton)
 public:
  std::string buttonName;

  bool isPressed() const { return !fingers_->empty(); }

  bool takesPress() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

 protected:
  void onActivationChanged() override;
  void onDetached() override;

 private:
  void releaseAll();
  Transient<std::set<int>> fingers_;
};

}  // namespace platform
