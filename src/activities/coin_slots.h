#pragma once
// The coin jar's slots: each child of the slot holder keeps at most one coin. Locked coins stay in
// their slots; unlocked ones may be taken out by the finger.
#include "platform/game_object.h"

namespace coin_slots {

// Every coin resting alone in a slot of `slots` may (or may no longer) be carried.
void setCoinsDraggable(platform::GameObject* slots, bool allow);

// The first slot holding no coin, or null when the jar is full.
platform::Transform* firstFreeSlot(platform::GameObject* slots);

}  // namespace coin_slots
