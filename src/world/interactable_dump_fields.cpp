// Replay dumps of objects carrying an Interactable: whether they stand on the ground and whether
// they can be picked up.
#include <optional>

#include "platform/game_object.h"
#include "platform/object_dump.h"
#include "world/interactable.h"

namespace {
template <bool Interactable::*Field>
std::optional<platform::JsonValue> fieldOf(platform::GameObject& o) {
  if (auto* item = o.getComponent<Interactable>()) return item->*Field;
  return std::nullopt;
}

const platform::DumpFieldRegistration isOnGround("isOnGround", &fieldOf<&Interactable::isOnGround>);
const platform::DumpFieldRegistration isAllowToDrag("isAllowToDrag", &fieldOf<&Interactable::isAllowToDrag>);
}  // namespace
