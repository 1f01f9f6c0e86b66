// The gaming room, as wide again as the screen and panned with a finger. The arcade cabinet in the
// middle leads to the games hub; the family lounges on the bean bag with a joypad and a ball to
// carry about. The right half has the toys and instruments of gaming_room_props (x 0..6) and, at
// the right end, the coin jar and the two vending machines of gaming_room_coins.
//
// Layout (world units): the room spans x -13..13 and y -5..5; the floor's top edge is at y -1.5
// and things dropped above the room settle at the floor's y (-3.4).
#include "ads/ads_calling_script.h"
#include "core/enable_disable_items.h"
#include "core/named_scene.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/gaming_room_coins.h"
#include "scenes/gaming_room_props.h"
#include "scenes/kitchen_drinks.h"
#include "scenes/room.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

using rooms::AreaDef;
using rooms::ItemDef;
using rooms::SpriteDef;

const std::vector<SpriteDef> kFurniture{
    {.name = "BeanBag",
     .sprite = "gaming_room/beanbag",
     .position = {-7, -2.6f, 0},
     .size = {4, 3},
     .order = 2},
    {.name = "Arcade",
     .sprite = "gaming_room/arcade",
     .position = {-1.5f, -0.6f, 0},
     .size = {3, 4.5f},
     .order = 2},
};

const std::vector<AreaDef> kAreas{
    {.name = "BeanBagTop",
     .furniture = "BeanBag",
     .position = {-7, -2, 0},
     .size = {3.6f, 1.6f},
     .points = {{-1, 0.2f}, {1, 0.2f}},
     .sounds = {"place_soft"}},
    gaming_room::helicopterSeat(),
};

const std::vector<const char*> kToyPlaces{"BeanBagTop"};

const std::vector<ItemDef> kItems{
    {.name = "Joypad",
     .sprite = "gaming_room/joypad",
     .size = {1.3f, 1.3f},
     .areas = kToyPlaces,
     .at = {-4, -3.6f, 0}},
    {.name = "Ball",
     .sprite = "kitchen/ball",
     .size = {1.1f, 1.1f},
     .areas = kToyPlaces,
     .at = {2, -3.5f, 0}},
    gaming_room::maracas(),
};

const characters::CastDef kCast{
    .seats = {"BeanBagTop", gaming_room::kHelicopterSeatName},
    .holdables = {"Joypad", "Ball", gaming_room::kMaracasName},
};

// The games button: a dart board beside the map button, leading to the hub. It sits in the top corner
// with the other ways out, clear of the room where characters and their emoji faces are carried.
void addArcadeButton(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  platform::Transform& ui = shell_ui::canvas(world, "ArcadeCanvas").transform();
  auto& calling = world.createObject("AdsCalling").addComponent<AdsCallingScript>();
  platform::Ref<AdsCallingScript> ref = calling;
  platform::Button& play =
      shell_ui::button(world, ui, "GamesButton", "darts/board",
                       {.anchor = {1, 1}, .at = {-330, -120}, .size = {180, 180}}, [ref] {
                         if (auto* c = ref.get()) c->ChangeScene(NamedScene::kGamesHub);
                       });
  room.suspension().buttons.push_back(play.gameObject());
}

void addExtras(rooms::RoomBuilder& room) {
  addArcadeButton(room);
  gaming_room::addProps(room);
  gaming_room::addCoins(room);
}

const rooms::RoomDef kRoom{
    .background = {.sprite = "gaming_room/background", .size = {26, 10}},
    .floorPosition = {0, -3.4f, 0},
    .floorSize = {26, 3.2f},
    .furniture = kitchen::joined(kFurniture, gaming_room::coinFurniture()),
    .areas = kitchen::joined(kAreas, gaming_room::coinAreas()),
    .items = kitchen::joined(kItems, gaming_room::coinItems()),
    .cast = kCast,
    .doors = {{.name = "DoorToLobby", .position = {11.4f, -0.2f, 0}}},
    .extras = addExtras,
};

const rooms::RoomRegistration registration{{.number = SceneTable::kGamingRoom,
                                            .scene = "4-Gaming Room",
                                            .caption = "Games",
                                            .icon = "shell/icon_gaming_room",
                                            .card = 5,
                                            .room = &kRoom}};

}  // namespace
