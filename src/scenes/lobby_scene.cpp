// The hall of the house, half as wide again as the screen and panned with a finger.
// Doors along the back wall lead to the kitchen, the living room, the lawn, the bedroom, the gaming
// room and back outside; a bench and the floor take the toys a child carries about.
//
// Layout (world units): the hall spans x -13..13 and y -5..5; the floor's top edge is at y -2
// and things dropped above the hall settle at the floor's y (-3.5).
#include "scenes/room.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"

namespace {

using rooms::AreaDef;
using rooms::ItemDef;
using rooms::SpriteDef;

const std::vector<SpriteDef> kFurniture{
    {.name = "Rug", .sprite = "shell/rug", .position = {0, -3.6f, 0}, .size = {7, 1.8f}, .order = -10},
    {.name = "Bench",
     .sprite = "shell/bench",
     .position = {-6.5f, -2.4f, 0},
     .size = {4.4f, 1.8f},
     .order = 2},
    {.name = "Plant", .sprite = "shell/plant", .position = {-0.2f, -1.6f, 0}, .size = {2, 3.4f}, .order = 2},
    {.name = "Picture",
     .sprite = "shell/picture",
     .position = {0.1f, 2.4f, 0},
     .size = {2.6f, 2},
     .order = 1},
};

const std::vector<AreaDef> kAreas{
    {.name = "BenchTop",
     .furniture = "Bench",
     .position = {-6.5f, -1.4f, 0},
     .size = {4.2f, 1.4f},
     .points = {{-1.3f, 0.1f}, {0, 0.1f}, {1.3f, 0.1f}},
     .sounds = {"place_soft"}},
};

const std::vector<const char*> kToyPlaces{"BenchTop"};

const std::vector<ItemDef> kItems{
    {.name = "Ball",
     .sprite = "kitchen/ball",
     .size = {1.1f, 1.1f},
     .areas = kToyPlaces,
     .at = {-2, -3.4f, 0}},
    {.name = "Teddy",
     .sprite = "kitchen/teddy",
     .size = {1.4f, 1.6f},
     .areas = kToyPlaces,
     .in = "BenchTop",
     .point = 1,
     .sounds = {"place_soft"}},
    {.name = "ToyCar",
     .sprite = "kitchen/toy_car",
     .size = {1.5f, 0.9f},
     .areas = kToyPlaces,
     .at = {2.5f, -3.8f, 0}},
};

const std::vector<DoorDef> kDoors{
    {.name = "DoorOutside",
     .sprite = "shell/door_red",
     .sign = "shell/icon_outside",
     .position = {-10.5f, -0.6f, 0},
     .sceneNumber = SceneTable::kHouseExterior},
    {.name = "DoorToKitchen",
     .sprite = "shell/door_yellow",
     .sign = "shell/icon_kitchen",
     .position = {-3.2f, -0.6f, 0},
     .sceneNumber = SceneTable::kKitchen},
    {.name = "DoorToLivingRoom",
     .sprite = "shell/door_blue",
     .sign = "shell/icon_living_room",
     .position = {3.4f, -0.6f, 0},
     .sceneNumber = SceneTable::kLivingRoom},
    {.name = "DoorToLawn",
     .sprite = "shell/door_green",
     .sign = "shell/icon_lawn",
     .position = {5.7f, -0.6f, 0},
     .sceneNumber = SceneTable::kLawn},
    {.name = "DoorToBedroom",
     .sprite = "shell/door_purple",
     .sign = "shell/icon_bedroom",
     .position = {8, -0.6f, 0},
     .sceneNumber = SceneTable::kBedroom},
    {.name = "DoorToGamingRoom",
     .sprite = "shell/door_yellow",
     .sign = "shell/icon_gaming_room",
     .position = {11.2f, -0.6f, 0},
     .sceneNumber = SceneTable::kGamingRoom},
};

const rooms::RoomDef kRoom{
    .background = {.sprite = "shell/lobby_background", .size = {26, 10}},
    .floorPosition = {0, -3.5f, 0},
    .floorSize = {26, 3},
    .furniture = kFurniture,
    .areas = kAreas,
    .items = kItems,
    .doors = kDoors,
};

const rooms::RoomRegistration registration{{.number = SceneTable::kLobby,
                                            .scene = "1-Lobby",
                                            .caption = "Hall",
                                            .icon = "shell/icon_lobby",
                                            .card = 1,
                                            .room = &kRoom}};

}  // namespace
