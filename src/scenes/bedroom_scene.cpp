// A bedroom a little wider than one and a half screens, panned sideways with a finger.
// The bed changes its blanket at each tap, the night lamp lights up and plays a lullaby, the chest
// of drawers opens to show the socks inside, and the toy box hands a toy straight into the finger.
// Pillows, books, the clock, slippers and toys can go on the bed, on the chest, into the open
// drawer or onto the floor.
//
// Layout (world units): the room spans x -14..14 and y -5..5; the floor's top edge is at y -1.8
// and things dropped above the room settle at the floor's y (-3.4). The far left (x -14..-9.5) is
// kept free for a wardrobe.
#include "scenes/panels_builder.h"
#include "scenes/room.h"
#include "scenes/room_locks.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"

namespace {

using rooms::AreaDef;
using rooms::ItemDef;
using rooms::SpriteDef;

const std::vector<SpriteDef> kFurniture{
    {.name = "NightStand",
     .sprite = "bedroom/night_stand",
     .position = {0, -2.1f, 0},
     .size = {2.4f, 2.4f},
     .order = 2},
};

const std::vector<rooms::StateChangerDef> kChangers{
    {.name = "Bed",
     .sprites = {"bedroom/bed_blue", "bedroom/bed_pink", "bedroom/bed_yellow"},
     .position = {-5.2f, -2.2f, 0},
     .size = {7, 3.2f},
     .order = 2,
     .tappingSound = "whoosh"},
};

const std::vector<rooms::SwitchDef> kSwitches{
    {.name = "NightLamp",
     .sprite = "bedroom/lamp",
     .position = {0, 0.15f, 0},
     .size = {1.6f, 2},
     .order = 3,
     .tappingSound = "click",
     .loopingSound = "lullaby",
     .turnOffBGMusic = true,
     .light = SpriteDef{.name = "LampGlow",
                        .sprite = "bedroom/lamp_glow",
                        .position = {0, 0.7f, 0},
                        .size = {4.5f, 4.5f},
                        .order = 1}},
};

const std::vector<rooms::CupboardDef> kCupboards{
    {.name = "Drawer",
     .closedSprite = "bedroom/drawer",
     .openSprite = "bedroom/drawer_open",
     .position = {4.6f, -2, 0},
     .size = {3.75f, 3},
     .order = 3,
     .areas = {"DrawerInside"},
     .openingSound = "whoosh",
     .closingSound = "click"},
};

const std::vector<rooms::GeneratorDef> kGenerators{
    {.name = "ToyBox",
     .sprite = "bedroom/toy_box",
     .position = {9.6f, -3.1f, 0},
     .size = {3.5f, 2.57f},
     .order = 2,
     .items = {"ToyDuck", "ToyRocket", "ToyBlock"},
     .intoTheFinger = true,
     .tappingSound = "pop"},
};

const std::vector<AreaDef> kAreas{
    // Areas keep half a unit clear of the floor's collider (top at y -1.8): a drop onto the floor
    // near a full area would otherwise try the area after meeting the floor and end up on neither.
    {.name = "BedTop",
     .furniture = "Bed",
     .position = {-5.2f, -1, 0},
     .size = {6.4f, 0.6f},
     .points = {{-2.4f, -0.45f}, {-0.8f, -0.45f}, {0.8f, -0.45f}, {2.4f, -0.45f}},
     .sounds = {"place_soft"}},
    {.name = "ChestTop",
     .furniture = "Drawer",
     .position = {4.6f, 0.25f, 0},
     .size = {3.6f, 1.5f},
     .points = {{-1.1f, -0.2f}, {0, -0.2f}, {1.1f, -0.2f}},
     .sounds = {"place"}},
    {.name = "DrawerInside",
     .furniture = "Drawer",
     .position = {4.6f, -1, 0},
     .size = {3.4f, 0.6f},
     .points = {{-1, -0.95f}, {0, -0.95f}, {1, -0.95f}},
     .sounds = {"place_soft"}},
};

const std::vector<const char*> kPlaces{"BedTop", "ChestTop", "DrawerInside"};
// Hidden in the toy box until it hands them out.
constexpr platform::Vec3 kInTheToyBox{9.6f, -2.6f, 0};

const std::vector<ItemDef> kItems{
    {.name = "Pillow",
     .sprite = "bedroom/pillow",
     .size = {1.5f, 1.2f},
     .areas = kPlaces,
     .in = "BedTop",
     .point = 0,
     .sounds = {"place_soft"}},
    {.name = "Book", .sprite = "bedroom/book", .size = {1, 1}, .areas = kPlaces, .in = "BedTop", .point = 2},
    {.name = "AlarmClock",
     .sprite = "bedroom/alarm_clock",
     .size = {1, 1},
     .areas = kPlaces,
     .in = "ChestTop",
     .point = 0,
     .sounds = {"bell"}},
    {.name = "Sock",
     .sprite = "bedroom/sock",
     .size = {0.9f, 0.9f},
     .areas = kPlaces,
     .in = "DrawerInside",
     .point = 0,
     .sounds = {"place_soft"}},
    {.name = "SockBlue",
     .sprite = "bedroom/sock_blue",
     .size = {0.9f, 0.9f},
     .areas = kPlaces,
     .in = "DrawerInside",
     .point = 2,
     .sounds = {"place_soft"}},
    {.name = "Slippers",
     .sprite = "bedroom/slippers",
     .size = {1.5f, 1.2f},
     .areas = kPlaces,
     .at = {1.6f, -4.1f, 0},
     .sounds = {"place_soft"}},
    {.name = "ToyDuck",
     .sprite = "bedroom/duck",
     .size = {1.1f, 1.1f},
     .areas = kPlaces,
     .at = kInTheToyBox,
     .sounds = {"balloon_squeak"},
     .isOnGround = false},
    {.name = "ToyRocket",
     .sprite = "bedroom/rocket",
     .size = {1.1f, 1.1f},
     .areas = kPlaces,
     .at = kInTheToyBox,
     .sounds = {"whoosh"},
     .isOnGround = false},
    {.name = "ToyBlock",
     .sprite = "bedroom/block",
     .size = {0.9f, 0.9f},
     .areas = kPlaces,
     .at = kInTheToyBox,
     .isOnGround = false},
};

// The family on the bed, with the wardrobe at the far left and the rack of garments to dress them from.
const characters::CastDef kCast{
    .seats = {"BedTop"},
    .holdables = {"Pillow", "Book", "AlarmClock", "Sock", "SockBlue", "Slippers", "ToyDuck", "ToyRocket",
                  "ToyBlock"},
    .props = characters::familyProps({-0.9f, -4.2f, 0}, {7.4f, -4.3f, 0}, {-2.6f, -4.4f, 0},
                                     {"ChestTop", "BedTop"}),
    .wardrobe = characters::WardrobeDef{.at = {-12.7f, -0.5f, 0}, .rackAt = {-10.5f, -0.2f, 0}},
};

const rooms::RoomDef kRoom{
    .background = {.sprite = "bedroom/background", .size = {28, 10}},
    .floorPosition = {0, -3.4f, 0},
    .floorSize = {28, 3.2f},
    .furniture = kFurniture,
    .cupboards = kCupboards,
    .switches = kSwitches,
    .stateChangers = kChangers,
    .generators = kGenerators,
    .areas = kAreas,
    .items = kItems,
    .cast = kCast,
    .doors = {{.name = "DoorToLobby", .position = {12.4f, 0.1f, 0}}},
    .extras =
        [](rooms::RoomBuilder& room) {
          rooms::AddBedroomPanels(room);
          // The slippers wait behind a padlock a grown-up can open with a watched ad.
          rooms::AddWorldLock(room, {.item = "Slippers", .lock = "BedroomSlippersLock"});
        },
};

const rooms::RoomRegistration registration{{.number = SceneTable::kBedroom,
                                            .scene = "3-Bedroom",
                                            .caption = "Bedroom",
                                            .icon = "shell/icon_bedroom",
                                            .card = 4,
                                            .room = &kRoom}};

}  // namespace
