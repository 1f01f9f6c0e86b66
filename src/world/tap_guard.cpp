/*
 * Checks the cheap reasons to refuse a tap first, the component's own state and a held item, and
 * asks the event system only when a touch exists.
 */
#include "world/tap_guard.h"

#include "platform/behaviour.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/world.h"
#include "world/item_mover.h"

namespace tap_guard {

bool allows(const platform::Behaviour& component) {
  if (!component.enabled()) return false;
  if (ItemMover::selectedItem) return false;
  platform::World& world = component.world();
  const platform::Input& input = world.input();
  if (input.touchCount() > 0) {
    // Only the first touch is tested against the UI, by its finger id; with no touches this test
    // is skipped.
    const int finger = input.touch(0).fingerId;
    if (world.eventSystem().isPointerOverGameObject(finger) ||
        world.eventSystem().currentSelectedGameObject())
      return false;
  }
  return true;
}

}  // namespace tap_guard
