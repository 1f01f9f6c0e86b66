#include "scenes/room.h"

#include "platform/world.h"
#include "scenes/exit_button_builder.h"
#include "world/camera_controller.h"
#include "world/camera_controller1.h"
#include "world/room_memory.h"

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
  // Last of the play world, so that every thing has taken its start before the saved room comes back.
  auto& memory = world.createObject("RoomMemory").addComponent<RoomMemory>();
  memory.room = sceneName;
  memory.keepsCamera = !room.camera().getComponent<CameraController1>();
  AddExitButton(world);
  scenes::SettingsPanelDef settings = def.settings;
  settings.tidyUp = true;
  scenes::SettingsPanelBuilder::addSettingsPanel(world, settings);
  scenes::SettingsPanelBuilder::addRateUsPrompt(world, {.hasCharacterButton = def.cast.has_value()});
}

}  // namespace rooms
