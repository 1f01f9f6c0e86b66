#pragma once
// Doors: a drawn door a child taps to go to another scene through the loading screen (a
// GoToNewSceneScript with the collider and SortOrderScript the item picker needs). Rooms call
//
//   AddDoor(world, {.name = "DoorToLobby", .position = {-12, -1.2f, 0}, .sceneNumber = SceneTable::kLobby});
//
// before RoomBuilder::finish, so the room's EnableDisableItems freezes the door with the rest. The
// scene needs the play world's picker (a RoomBuilder room has it). A door to a scene this build
// does not have is drawn shut.
#include "platform/math.h"
#include "shell/scene_table.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

struct DoorDef {
  const char* name = "Door";
  const char* sprite = "shell/door_red";  // below assets/sprites, without ".svg"
  // A sign over the door showing where it leads ("" for none).
  const char* sign = "shell/icon_lobby";
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{2.2f, 3.4f};
  int order = 5;  // above the wall it is drawn on
  int sceneNumber = SceneTable::kLobby;
  const char* sound = "door_creak";
};

platform::GameObject& AddDoor(platform::World& world, const DoorDef& door);
