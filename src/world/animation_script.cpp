/*
 * Turns animation events and the switching of this component into two states elsewhere: whether
 * the collider is enabled and the rider's `isAllowToDrag`. Both event handlers go through
 * `setRiderDraggable`, which looks the rider up afresh at each event.
 */
#include "world/animation_script.h"

#include "platform/animation_operations.h"
#include "platform/physics/collider2d.h"
#include "world/interactable.h"

namespace {
// Animation events find the methods by these strings, so a string has to stay as it is even if its
// method is renamed.
platform::AnimationOperationRegistration<AnimationScript> rideStarts("CheckCharacter",
                                                                     &AnimationScript::CheckCharacter);
platform::AnimationOperationRegistration<AnimationScript> rideEnds("CheckCharacter1",
                                                                   &AnimationScript::CheckCharacter1);
}  // namespace

void AnimationScript::OnEnable() {
  setColliderEnabled(true);
}

void AnimationScript::OnDisable() {
  setColliderEnabled(false);
}

void AnimationScript::CheckCharacter() {
  setRiderDraggable(false);
}

void AnimationScript::CheckCharacter1() {
  setRiderDraggable(true);
}

void AnimationScript::setRiderDraggable(bool draggable) {
  auto* board = skateBoard.get();
  const platform::Transform* point = board ? board->transform().child(0) : nullptr;
  // Exactly one child counts as a rider; with an empty point, or two children on it, no flag
  // changes.
  if (!point || point->childCount() != 1) return;
  if (auto* rider = point->child(0)->gameObject().getComponent<Interactable>())
    rider->isAllowToDrag = draggable;
}

void AnimationScript::setColliderEnabled(bool enabled) {
  if (auto* collider = gameObject().getComponent<platform::Collider2D>()) collider->setEnabled(enabled);
}
