#pragma once
// The rooms of this build. Each room file ends with one registration, which gives the room its
// scene name and number (the loading screen's scene table), its card on the room selection and its
// builder:
//
//   const rooms::RoomRegistration registration{{.number = SceneTable::kKitchen, .scene = "2-Kitchen",
//       .caption = "Kitchen", .icon = "shell/icon_kitchen", .card = 2, .room = &kRoom}};
//
// Everything that goes over the rooms (the selection cards, the doors, the tests that sweep the
// house) reads them from here.
#include <vector>

namespace rooms {

struct RoomDef;

struct RoomEntry {
  int number = -1;
  const char* scene = "";
  const char* caption = "";  // on the room's selection card
  const char* icon = "";     // the card's picture, below assets/sprites
  int card = 0;              // the card's place in the selection row, left to right
  const RoomDef* room = nullptr;
};

struct RoomRegistration {
  explicit RoomRegistration(const RoomEntry& entry);
};

// Every registered room, in selection-row order.
std::vector<RoomEntry> registered();

}  // namespace rooms
