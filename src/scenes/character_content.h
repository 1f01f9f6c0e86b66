#pragma once
// The people of the rooms and what comes with them, added to a room built by RoomBuilder before
// its finish() (which lists them with the room's SortOrderManager and EnableDisableItems): the character bar
// under the room with the whole cast waiting in it, the panel button that opens it and the two scroll arrows;
// glasses, a hat and a cup for hands, eyes and heads; in the bedroom a wardrobe and a rack of garments; in
// the living room a yo-yo on a string.
//
// Every character has the structure the play world relies on: body (0) and head (1), the emoji
// button (2) and close button (3), which do nothing yet; the hand areas under "LeftArm_3" and
// "RightArm_3"; an eye area and a head area, each with its one placing point as first child;
// blinking eyes; three dresses (or shirts) and two pairs of trousers. A character's position is
// where its feet are.
#include "scenes/room_builder.h"

namespace characters {

// The bar, the cast and the props of each room. A name the room does not have is logged once.
void addKitchenCast(rooms::RoomBuilder& room);
void addLivingRoomCast(rooms::RoomBuilder& room);
// And the wardrobe and the rack of garments at the far left of the bedroom.
void addBedroomCast(rooms::RoomBuilder& room);

// A yo-yo on a string from a peg under the living room's high shelf, and the hook it hangs on.
void addToyOnAThread(rooms::RoomBuilder& room);

}  // namespace characters
