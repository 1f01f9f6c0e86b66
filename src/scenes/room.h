#pragma once
// A whole room as one definition: its scenery and floor, its furniture and what it does, the
// places things go and the things to carry, the cast with its props, the doors, and the ways out
// that every room has (the map button, the settings button with its panel, the rate-us prompt and
// the fader). BuildRoom makes the scene from it, always in the same order, so a room's data never
// depends on what was built before it:
//
//   scenery and managers, furniture, cupboards, switches, state changers, dispensers, areas,
//   things to carry, the cast, doors; then the lists of the room's suspension and depth sorter,
//   the camera's pan, the room's own extras, and the ways out.
//
// The defaults are the house's: a room states only what is its own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "scenes/character_content.h"
#include "scenes/door_builder.h"
#include "scenes/furniture_builder.h"
#include "scenes/room_builder.h"
#include "scenes/settings_panel_builder.h"

namespace platform {
class World;
}

namespace rooms {

// How the room's camera moves.
enum class CameraDef {
  Pans,   // follows a finger within the background (CameraController)
  Still,  // stays put: a one-screen room, or one whose extras bring their own camera controller
};

// The picture behind everything, named "Background"; the camera pans within it.
struct BackgroundDef {
  const char* sprite = "";  // below assets/sprites, without ".svg"
  platform::Vec2 size{1, 1};
};

struct RoomDef {
  BackgroundDef background{};
  platform::Vec3 cameraPosition{0, 0, -10};
  float orthographicSize = 5;
  CameraDef camera = CameraDef::Pans;
  // The floor: a "Ground" collider (size, offset from the floor object); things dropped over the
  // room settle to the floor object's y.
  platform::Vec3 floorPosition{0, 0, 0};
  platform::Vec2 floorSize{1, 1};
  platform::Vec2 floorOffset{0, 0};
  // Height scaling of carried things (ItemMover): they keep their size down at the floor (the
  // limit, when not given) and shrink a little as they rise.
  std::optional<float> BottomYLimit{};
  float minScaling = 0.9f;
  float maxScaling = 1;

  std::vector<SpriteDef> furniture{};
  std::vector<CupboardDef> cupboards{};
  std::vector<SwitchDef> switches{};
  std::vector<StateChangerDef> stateChangers{};
  std::vector<GeneratorDef> generators{};
  std::vector<AreaDef> areas{};
  std::vector<ItemDef> items{};
  // The family with the character bar and the props that come with them; none without.
  std::optional<characters::CastDef> cast{};
  std::vector<DoorDef> doors{};

  // What only this room has, built once the rest is listed with its suspension (the room's own
  // buttons join suspension().buttons), before the ways out.
  std::function<void(RoomBuilder&)> extras{};
  scenes::SettingsPanelDef settings{};
};

// Builds the room into the world; the scene name is for log lines.
void BuildRoom(platform::World& world, const std::string& sceneName, const RoomDef& room);

}  // namespace rooms
