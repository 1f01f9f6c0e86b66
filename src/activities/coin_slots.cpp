/*
 * Walks the children of a coin holder to lock or unlock the coins in them, or to find room for one
 * more. A null holder is accepted: nothing is switched and no slot is found.
 */
#include "activities/coin_slots.h"

#include "activities/allow_drag.h"
#include "platform/transform.h"

namespace coin_slots {

void setCoinsDraggable(platform::GameObject* slots, bool allow) {
  if (!slots) return;
  platform::Transform& holder = slots->transform();
  for (int i = 0; i < holder.childCount(); ++i) {
    platform::Transform* slot = holder.child(i);
    // A slot with two children is neither switched here nor offered by firstFreeSlot.
    if (slot->childCount() == 1) activities::allowDrag(slot->child(0)->gameObject(), allow);
  }
}

platform::Transform* firstFreeSlot(platform::GameObject* slots) {
  if (!slots) return nullptr;
  platform::Transform& holder = slots->transform();
  for (int i = 0; i < holder.childCount(); ++i)
    if (holder.child(i)->childCount() == 0) return holder.child(i);
  return nullptr;
}

}  // namespace coin_slots
