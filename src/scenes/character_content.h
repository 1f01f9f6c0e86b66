#pragma once
// The people of the rooms and what comes with them, added to a room built by RoomBuilder before
// its finish() (which lists them with the room's SortOrderManager and EnableDisableItems): the character bar
// under the room with the whole cast waiting in it, the panel button that opens it and the two scroll arrows;
// glasses, a hat and a cup for hands, eyes and heads; a wardrobe with a rack of garments, and a yo-yo on
// a string, for the rooms that ask for them. Each room's cast and props are data in the room's file.
//
// Every character has the structure the play world relies on: body (0) and head (1), the emoji
// button (2) and close button (3) of its emoji panel, with the faces it can make over its head; the
// hand areas under "LeftArm_3" and "RightArm_3"; an eye area, a head area and a mouth area (which
// eats what is put on it) under the head, each with its one placing point as first child;
// blinking eyes; three dresses (or shirts) and two pairs of trousers. A character's position is
// where its feet are.
#include "scenes/room_builder.h"

namespace characters {

// Where a prop may rest on a character.
enum class Spot { Hand, Eyes, Head, Mouth };

struct PropDef {
  rooms::ItemDef item;
  Spot spot;
};

// What a room gives its cast, by the names of the room's own objects, and what comes with them.
struct CastDef {
  std::vector<rooms::SpriteDef> furniture{};  // the cast's own furniture (a chair) ...
  std::vector<rooms::AreaDef> areas{};        // ... and its areas, built before the cast
  std::vector<const char*> seats{};           // placing areas a character may sit in
  std::vector<const char*> holdables{};       // things of the room a character may hold
  std::vector<const char*> foods{};           // things of the room a character may eat or drink
  std::vector<PropDef> props{};
  bool wardrobe = false;      // the wardrobe and the rack of garments at the far left of the room
  bool toyOnAThread = false;  // a yo-yo on a string from a peg under the high shelf, and its hook
};

// The family's glasses, party hat and cup, lying at those places and going to those areas too.
std::vector<PropDef> familyProps(platform::Vec3 glasses, platform::Vec3 hat, platform::Vec3 cup,
                                 const std::vector<const char*>& areas);

// The bar with the cast and what the definition says. A name the room does not have is logged once.
void addCast(rooms::RoomBuilder& room, const CastDef& cast);

}  // namespace characters
