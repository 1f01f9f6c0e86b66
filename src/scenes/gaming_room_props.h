#pragma once
// The right half of the gaming room: a toy cupboard whose door opens on a jack-in-the-box, the wall
// clock, a spinning wheel with its stop button, the ride-on helicopter, a spring that kicks a
// bouncy ball, the maracas that rattle while held, and five instruments that together unlock the
// hidden cassette player on its shelf. They stay within x 0..6: the coin jar and the vending
// machines have the room's right end.
#include <vector>

#include "scenes/room_builder.h"

namespace gaming_room {

// The seat of the helicopter (a placing area the family may sit in) and the maracas: room data, so
// the cast may be told about them; addProps builds the rest around them. Functions, as the room's
// tables are made during static initialisation, in no set order across files.
inline constexpr const char* kHelicopterSeatName = "HelliCopterSeat";
inline constexpr const char* kMaracasName = "Maracas";
rooms::AreaDef helicopterSeat();
rooms::ItemDef maracas();

void addProps(rooms::RoomBuilder& room);

}  // namespace gaming_room
