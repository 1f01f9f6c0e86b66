/*
 * Turns pointer events into input axes and a held button. Joystick events go through pull or
 * release into apply, which writes knob, handle and axes together; button events keep a set of
 * finger ids and change the button only when that set starts or stops being empty. Deactivation
 * and detachment share the release path of a lifted finger.
 */
#include "platform/ui/virtual_controls.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

void VirtualJoystick::apply(Vec2 knob) {
  drive_->knob = knob;
  if (RectTransform* h = handle.get()) h->anchoredPosition = knob;
  // With movementRange 0 the knob is clamped to the centre, and dividing by 1 then gives 0 instead
  // of 0/0.
  const float range = movementRange > 0 ? movementRange : 1;
  Input& input = world().input();
  input.setAxis(horizontalAxis, knob.x / range);
  input.setAxis(verticalAxis, knob.y / range);
}

void VirtualJoystick::pull(Vec2 pixel) {
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  if (!useJoyStick || !own) return;
  const RectLayout layout = own->layout();
  const Vec2 scale = layout.frame.scale;
  if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return;
  // At scale 2 and range 100, a finger 300 pixels right of centre gives (150, 0), shortened to
  // (100, 0), so the horizontal axis reads 1.
  Vec2 knob = (pixel - layout.screenRect().center()) / scale;
  const float length = glm::length(knob);
  if (length > movementRange) knob *= movementRange / length;
  apply(knob);
}

void VirtualJoystick::onPointerDown(const PointerEvent& e) {
  if (drive_->finger || !useJoyStick) return;
  drive_->finger = e.fingerId;
  pull(e.position);
}

void VirtualJoystick::onDrag(const PointerEvent& e) {
  if (drive_->finger == e.fingerId) pull(e.position);
}

void VirtualJoystick::onPointerUp(const PointerEvent& e) {
  if (drive_->finger == e.fingerId) release();
}

void VirtualJoystick::release() {
  if (!drive_->finger) return;
  drive_->finger.reset();
  apply({0, 0});
}

void VirtualJoystick::onActivationChanged() {
  if (!isActiveAndEnabled()) release();
}

void VirtualJoystick::onDetached() {
  release();
}

void VirtualButton::onPointerDown(const PointerEvent& e) {
  if (buttonName.empty()) {
    log::error("VirtualButton on '" + gameObject().path() + "' has no button name");
    return;
  }
  if (fingers_->empty()) world().input().applyButtonNow(buttonName, true);
  fingers_->insert(e.fingerId);
}

void VirtualButton::onPointerUp(const PointerEvent& e) {
  // Erasing a finger that never pressed this button returns 0, so its lift changes nothing.
  if (fingers_->erase(e.fingerId) > 0 && fingers_->empty()) world().input().applyButtonNow(buttonName, false);
}

void VirtualButton::releaseAll() {
  if (fingers_->empty()) return;
  fingers_->clear();
  world().input().applyButtonNow(buttonName, false);
}

void VirtualButton::onActivationChanged() {
  if (!isActiveAndEnabled()) releaseAll();
}

void VirtualButton::onDetached() {
  releaseAll();
}

}  // namespace platform
