#include "scenes/room.h"

#include "scenes/exit_button_builder.h"
#include "world/camera_controller.h"

namespace rooms {

void BuildRoom(platform::World& world, const std::string& sceneName, const RoomDef& def) {
  RoomBuilder room(world, sceneName, def);
  room.sprites(def.furniture);
  // Cupboards and dispensers name areas and items built after them; finish() joins them up.
  FurnitureBuilder furniture(room);
  furniture.cupboards(def.cupboards);
  furniture.switches(def.switches);
  furniture.stateChangers(def.stateChangers);
  furniture.generators(def.generators);
  room.areas(def.areas);
  room.items(def.items);
  if (def.cast) characters::addCast(room, *def.cast);
  for (const DoorDef& door : def.doors) AddDoor(world, door);
  furniture.finish();
  room.finish();
  if (def.camera == CameraDef::Pans) room.camera().addComponent<CameraController>();
  if (def.extras) def.extras(room);
  AddExitButton(world);
  scenes::SettingsPanelBuilder::addSettingsPanel(world, def.settings);
  scenes::SettingsPanelBuilder::addRateUsPrompt(world, {.hasCharacterButton = def.cast.has_value()});
}

}  // namespace rooms
