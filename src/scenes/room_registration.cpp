/*
 * Gathers the rooms' entries in one table as their registrations are constructed, ties each scene
 * number to BuildRoom, and hands out sorted copies of the table.
 */
#include "scenes/room_registration.h"

#include <algorithm>
#include <string>

#include "scenes/room.h"
#include "shell/scene_table.h"

namespace rooms {

namespace {
// Filled during static initialisation, so a function-local static (no order between files).
std::vector<RoomEntry>& table() {
  static std::vector<RoomEntry> entries;
  return entries;
}
}  // namespace

RoomRegistration::RoomRegistration(const RoomEntry& entry) {
  // The scene's builder keeps this pointer and uses it whenever the scene is built, so the RoomDef
  // must outlive the registration.
  const RoomDef* room = entry.room;
  const std::string scene = entry.scene;
  const NumberedScene numbered(entry.number, scene,
                               [room, scene](platform::World& world) { BuildRoom(world, scene, *room); });
  if (SceneTable::IsBuilt(entry.number) && SceneTable::NameOf(entry.number) == scene)
    table().push_back(entry);
}

std::vector<RoomEntry> registered() {
  std::vector<RoomEntry> out = table();
  // Rooms with equal card numbers keep their order of registration.
  std::stable_sort(out.begin(), out.end(),
                   [](const RoomEntry& a, const RoomEntry& b) { return a.card < b.card; });
  return out;
}

}  // namespace rooms
