#pragma once
// The gaming room's coin jar and its two vending machines, at the right end of the room (x 6..11,
// before the door to the lobby). The jar's lid comes off with a tap; then its coins can be taken
// out, and a coin carried down onto the jar's mouth hops into the first free slot. A coin carried
// to a machine's coin slot goes in and lets that machine's goods be taken. The furniture, the lid's
// area and the things to carry are ordinary room data; addCoins gives them what they do.
#include <vector>

#include "scenes/room_builder.h"

namespace gaming_room {

// Functions rather than constants: the room's own definition is built from them at start-up, in
// another file, before constants of this one would be sure to exist.
std::vector<rooms::SpriteDef> coinFurniture();
std::vector<rooms::AreaDef> coinAreas();
std::vector<rooms::ItemDef> coinItems();

void addCoins(rooms::RoomBuilder& room);

}  // namespace gaming_room
