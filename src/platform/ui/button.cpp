/*
 * Follows one finger at a time and whether it is over the button, which decides the tint; the
 * click arrives as an event of its own and runs the actions.
 */
#include "platform/ui/button.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"

namespace platform {

Color Button::tint() const {
  if (!enabled()) return normalColor;
  if (!interactable) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

Image* Button::targetGraphic() const {
  return gameObject().getComponent<Image>();
}

void Button::click() {
  // Iterates over a copy, because an action may change onClick and invalidate iterators into it.
  const std::vector<std::function<void()>> actions = onClick;
  for (const auto& action : actions)
    if (action) action();
}

void Button::track(const PointerEvent& e) {
  const GameObject* over = e.over.get();
  press_->over = over && (over == &gameObject() || over->transform().isChildOf(transform()));
}

void Button::onPointerDown(const PointerEvent& e) {
  // The latest finger down takes over the press; events of an earlier one are then ignored.
  press_->finger = e.fingerId;
  track(e);
}

void Button::onPointerStay(const PointerEvent& e) {
  if (press_->finger == e.fingerId) track(e);
}

void Button::onPointerUp(const PointerEvent& e) {
  if (press_->finger == e.fingerId) press_.value = {};
}

void Button::onPointerClick(const PointerEvent&) {
  if (interactable) click();
}

}  // namespace platform
