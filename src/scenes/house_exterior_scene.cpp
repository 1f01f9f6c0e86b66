// The front of the house under a sky that turns from day to night and back, with clouds drifting
// over it and cars driving past on the road in front (scenes/outdoor_sky.h). Four doors lead in:
// the front door to the hall, the left one to the kitchen, the right one to the living room and
// the balcony door to the bedroom; the garden gate by the tree leads round to the lawn. The map
// button in the corner leads to the room selection.
//
// Layout (world units): the screen shows x -8.9..8.9 and y -5..5; the grass starts at y -3, the
// road runs along the bottom edge with a street lamp at each end of the house.
#include "scenes/outdoor_sky.h"
#include "scenes/room.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"

namespace {

const std::vector<rooms::SpriteDef> kScenery{
    // The lawn and the path, in front of the sky; the room's background has no picture of its own
    // (the sky is drawn behind it), so no screenful of clear pixels is blended every frame.
    {.name = "Ground",
     .sprite = "shell/exterior_ground",
     .position = {0, -3.36f, 0},
     .size = {18, 3.28f},
     .order = -50},
    {.name = "House",
     .sprite = "shell/house_front",
     .position = {0, 0.2f, 0},
     .size = {13, 8.4f},
     .order = 1},
    {.name = "Tree", .sprite = "shell/tree", .position = {-7.6f, -0.6f, 0}, .size = {3, 5}, .order = 2},
    {.name = "Bush", .sprite = "shell/bush", .position = {7.6f, -3, 0}, .size = {2.6f, 1.6f}, .order = 2},
};

const std::vector<DoorDef> kDoors{
    {.name = "FrontDoor",
     .sprite = "shell/door_red",
     .sign = "shell/icon_lobby",
     .position = {0, -2.15f, 0},
     .size = {2.4f, 3.7f},
     .sceneNumber = SceneTable::kLobby},
    {.name = "KitchenDoor",
     .sprite = "shell/door_yellow",
     .sign = "shell/icon_kitchen",
     .position = {-4, -2.4f, 0},
     .size = {2, 3.2f},
     .sceneNumber = SceneTable::kKitchen},
    {.name = "LivingRoomDoor",
     .sprite = "shell/door_blue",
     .sign = "shell/icon_living_room",
     .position = {4, -2.4f, 0},
     .size = {2, 3.2f},
     .sceneNumber = SceneTable::kLivingRoom},
    {.name = "BedroomDoor",
     .sprite = "shell/door_purple",
     .sign = "shell/icon_bedroom",
     .position = {0, 1.9f, 0},
     .size = {1.8f, 2.6f},
     .sceneNumber = SceneTable::kBedroom},
    {.name = "LawnGate",
     .sprite = "lawn/gate",
     .sign = "shell/icon_lawn",
     .position = {-6.1f, -3.1f, 0},
     .size = {1.8f, 1.8f},
     .sceneNumber = SceneTable::kLawn},
};

const rooms::RoomDef kRoom{
    .background = {.size = {18, 10}},
    .camera = rooms::CameraDef::Still,
    .floorPosition = {0, -4, 0},
    .floorSize = {18, 2},
    .furniture = kScenery,
    .doors = kDoors,
    .extras =
        [](rooms::RoomBuilder& room) {
          outdoor::addSky(room, {.lampXs = {-5.65f, 5.65f}});
        },
};

const rooms::RoomRegistration registration{{.number = SceneTable::kHouseExterior,
                                            .scene = "5-House Exterior",
                                            .caption = "Outside",
                                            .icon = "shell/icon_outside",
                                            .card = 6,
                                            .room = &kRoom}};

}  // namespace
