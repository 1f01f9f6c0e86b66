#pragma once
// A room's locks: one ItemUnlockingScript (made on first use) with the unlock's cheer and burst of
// sparks, and padlocks on things and characters of the room. A padlocked thing starts greyed and
// cannot be carried; a padlocked character is greyed, still and held by the script's start (its
// padlock, tagged "RewardedButton", keeps its colour). The padlock's name is the lock's key.
#include "ads/item_unlocking_script.h"
#include "platform/math.h"
#include "scenes/room_builder.h"

namespace rooms {

ItemUnlockingScript& Unlocking(RoomBuilder& room);

struct WorldLockDef {
  const char* item;               // a thing or a character of the room, by name
  const char* lock;               // the padlock's name: the settings key of the unlock
  platform::Vec2 at{0.4f, 0.4f};  // the padlock's place on the item
};
void AddWorldLock(RoomBuilder& room, const WorldLockDef& def);

}  // namespace rooms
