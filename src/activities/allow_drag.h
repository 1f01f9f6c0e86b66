#pragma once
// Locks a thing in place or lets the finger take it again; nothing for an object that is not one.
#include "platform/game_object.h"
#include "world/interactable.h"

namespace activities {
inline void allowDrag(platform::GameObject& o, bool allow) {
  if (auto* item = o.getComponent<Interactable>()) item->isAllowToDrag = allow;
}
}  // namespace activities
