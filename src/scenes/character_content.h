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

// A wardrobe whose doors open and close on a tap, and beside it a rack showing one garment at a time.
struct WardrobeDef {
  platform::Vec3 at{0, 0, 0};
  platform::Vec3 rackAt{0, 0, 0};
};

// A yo-yo on a string from a peg, a hook it can be hung on, and the box the carried yo-yo stays in.
struct ThreadToyDef {
  platform::Vec3 pegAt{0, 0, 0};
  platform::Vec3 toyAt{0, 0, 0};
  platform::Vec3 hookAt{0, 0, 0};  // the hook's area; its sign hangs 0.4 above
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// A friend visiting the room: one more character, standing in the room rather than waiting in the
// bar, behind a padlock that a grown-up opens with a watched ad. The bar keeps a point free beside
// the family, so a freed guest may wait there too.
struct GuestDef {
  const char* name;                // one of the visiting friends (kGuests in character_content.cpp)
  platform::Vec3 at;               // where the guest's feet are
  const char* lock;                // the padlock's name: the unlock's settings key
  platform::Vec2 lockAt{0, 1.2f};  // the padlock's place on the guest's body
};

// What a room gives its cast, by the names of the room's own objects, and what comes with them.
struct CastDef {
  std::vector<rooms::SpriteDef> furniture{};  // the cast's own furniture (a chair) ...
  std::vector<rooms::AreaDef> areas{};        // ... and its areas, built before the cast
  std::vector<const char*> seats{};           // placing areas a character may sit in
  std::vector<const char*> holdables{};       // things of the room a character may hold
  std::vector<const char*> foods{};           // things of the room a character may eat or drink
  std::vector<PropDef> props{};
  std::optional<WardrobeDef> wardrobe{};
  std::optional<ThreadToyDef> toyOnAThread{};
  std::vector<GuestDef> guests{};
};

// The family's glasses, party hat and cup, lying at those places and going to those areas too.
std::vector<PropDef> familyProps(platform::Vec3 glasses, platform::Vec3 hat, platform::Vec3 cup,
                                 const std::vector<const char*>& areas);

// The bar with the cast and what the definition says. A name the room does not have is logged once.
void addCast(rooms::RoomBuilder& room, const CastDef& cast);

}  // namespace characters
