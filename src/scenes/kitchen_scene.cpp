// A kitchen twice as wide as the screen, panned sideways with a finger. Plates, cups,
// food, pots and toys can be carried to the counter, the hob, the table, the plate rack, the shelf
// or the floor; the bin takes anything that is not a toy and hands it back at its start.
//
// The fridge and the cabinet under the counter open at a tap (food can be taken out and put in),
// the radio plays a tune, the tap over the plate rack splashes water, the oven turns on and bakes a
// cake, the fruit basket hands out a fruit above it and the vegetable crate puts a vegetable
// straight into the finger.
//
// Layout (world units): the room spans x -16..16 and y -5..5; the floor's top edge is at y -1.8
// and things dropped above the room settle at the floor's y (-3.4). Furniture stands at the back
// of the floor (its feet at y -2.6). Areas sit over the tops they belong to; their points are where
// the centre of a placed thing goes.
#include "activities/glasses_script.h"
#include "core/names.h"
#include "platform/sprite_renderer.h"
#include "scenes/kitchen_drinks.h"
#include "scenes/panels_builder.h"
#include "scenes/room.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"
#include "world/interactable.h"

namespace {

using rooms::AreaDef;
using rooms::ItemDef;
using rooms::SpriteDef;

const std::vector<SpriteDef> kFurniture{
    {.name = "Counter", .sprite = "kitchen/counter", .position = {-8, -1, 0}, .size = {6, 3.2f}, .order = 2},
    {.name = "Stove",
     .sprite = "kitchen/stove",
     .position = {-3.5f, -1, 0},
     .size = {2.6f, 3.2f},
     .order = 2},
    {.name = "PlateRack",
     .sprite = "kitchen/dish_rack",
     .position = {0.8f, 0.4f, 0},
     .size = {3, 1.6f},
     .order = 2},
    {.name = "Shelf", .sprite = "kitchen/shelf", .position = {5.4f, 1.6f, 0}, .size = {4.5f, 1}, .order = 2},
    {.name = "Table", .sprite = "kitchen/table", .position = {9.8f, -1.3f, 0}, .size = {6, 2.6f}, .order = 2},
    {.name = "BinCan",
     .sprite = "kitchen/bin",
     .position = {13.9f, -3.1f, 0},
     .size = {1.8f, 2.2f},
     .order = 2},
};

const std::vector<rooms::CupboardDef> kCupboards{
    {.name = "Fridge",
     .closedSprite = "kitchen/fridge",
     .openSprite = "kitchen/fridge_open",
     .position = {-13.4f, 0.7f, 0},
     .size = {3, 6.6f},
     .order = 1,
     .areas = {"FridgeTop", "FridgeMiddle"}},
    {.name = "Cabinet",
     .closedSprite = "kitchen/cabinet",
     .openSprite = "kitchen/cabinet_open",
     .position = {-8, -1.55f, 0},
     .size = {5.3f, 1.35f},
     .order = 4,
     .areas = {"CabinetShelf"}},
};

const std::vector<rooms::SwitchDef> kSwitches{
    {.name = "Radio",
     .sprite = "kitchen/radio",
     .position = {11.2f, 1.8f, 0},
     .size = {1.8f, 1.2f},
     .order = 3,
     .tappingSound = "click",
     .loopingSound = "radio_tune",
     .turnOffBGMusic = true,
     .light = SpriteDef{.name = "RadioNotes",
                        .sprite = "kitchen/music_notes",
                        .position = {12.1f, 3, 0},
                        .size = {1, 1},
                        .order = 4}},
    {.name = "Faucet",
     .sprite = "kitchen/faucet",
     .position = {1.6f, 2.2f, 0},
     .size = {1.6f, 1.22f},
     .order = 3,
     .tappingSound = "splash",
     .loopingSound = "water_run",
     .burst = rooms::BurstDef{.offset = {0.63f, -0.55f},
                              .duration = 1.2f,
                              .count = 30,
                              .speed = 1.5f,
                              .lifetime = 0.45f,
                              .size = 0.16f,
                              .cone = 12,
                              .color = {0.56f, 0.83f, 1, 1}}},
};

const std::vector<rooms::StateChangerDef> kChangers{
    {.name = "Oven",
     .sprites = {"kitchen/oven_off", "kitchen/oven_on", "kitchen/oven_cake"},
     .position = {-3.5f, -1.4f, 0},
     .size = {1.8f, 1.2f},
     .order = 3,
     .tappingSound = "bell"},
};

// Where the fruit basket's fruit comes out, and where the crate keeps its vegetables.
constexpr platform::Vec3 kOverTheBasket{8.6f, 3.05f, 0};
constexpr platform::Vec3 kInTheCrate{-2.3f, -2.6f, 0};

const std::vector<rooms::GeneratorDef> kGenerators{
    {.name = "FruitBasket",
     .sprite = "kitchen/fruit_basket",
     .position = {8.6f, 1.75f, 0},
     .size = {1.9f, 1.19f},
     .order = 3,
     .items = {"Pear", "Grapes", "Strawberry"},
     .point = {0, 1.3f}},
    {.name = "VeggieCrate",
     .sprite = "kitchen/veggie_crate",
     .position = {-2.3f, -3, 0},
     .size = {1.9f, 1.19f},
     .order = 3,
     .items = {"Tomato", "Potato"},
     .intoTheFinger = true},
};

const std::vector<AreaDef> kAreas{
    // Inside the fridge and the cabinet: hidden with what they hold while the door is shut.
    {.name = "FridgeTop",
     .furniture = "Fridge",
     .position = {-13.4f, 2.4f, 0},
     .size = {2.6f, 1.6f},
     .points = {{-0.6f, -0.2f}, {0.6f, -0.2f}},
     .sounds = {"place_soft"}},
    {.name = "FridgeMiddle",
     .furniture = "Fridge",
     .position = {-13.4f, 0.25f, 0},
     .size = {2.6f, 1.6f},
     .points = {{-0.6f, -0.2f}, {0.6f, -0.2f}},
     .sounds = {"place_soft"}},
    // Half a unit clear of the floor's collider (top at y -1.8): a drop onto the floor near a full
    // shelf would otherwise try the shelf after meeting the floor and end up on neither.
    {.name = "CabinetShelf",
     .furniture = "Cabinet",
     .position = {-8, -1.1f, 0},
     .size = {4.8f, 0.4f},
     .points = {{-1.6f, -0.38f}, {0, -0.38f}, {1.6f, -0.38f}},
     .sounds = {"place"}},
    {.name = "CounterTop",
     .furniture = "Counter",
     .position = {-8, 1.15f, 0},
     .size = {6, 1.9f},
     .points = {{-2.3f, -0.2f}, {-1.15f, -0.2f}, {0, -0.2f}, {1.15f, -0.2f}, {2.3f, -0.2f}},
     .sounds = {"place"}},
    {.name = "Hob",
     .furniture = "Stove",
     .position = {-3.5f, 1.1f, 0},
     .size = {2.6f, 1.6f},
     .points = {{-0.6f, -0.2f}, {0.6f, -0.2f}},
     .sounds = {"place_plate"}},
    {.name = "DishRack",
     .furniture = "PlateRack",
     .position = {0.8f, 0.5f, 0},
     .size = {3, 1.8f},
     .points = {{-0.95f, 0.15f}, {0, 0.25f}, {0.95f, 0.15f}},
     .sounds = {"place_plate"},
     .sortObjectAccordingToPlace = true},
    // No points: things stay where they are put.
    {.name = "ShelfTop", .furniture = "Shelf", .position = {5.4f, 2.55f, 0}, .size = {4.4f, 1.2f}},
    {.name = "TableTop",
     .furniture = "Table",
     .position = {9.8f, 0.55f, 0},
     .size = {5.8f, 1.7f},
     .points = {{-2.2f, -0.2f}, {-1.1f, -0.2f}, {0, -0.2f}, {1.1f, -0.2f}, {2.2f, -0.2f}},
     .sounds = {"place"}},
    {.name = "Bin",
     .furniture = "BinCan",
     .position = {13.9f, -3.1f, 0},
     .size = {1.8f, 2.2f},
     .points = {{0, 0.6f}},
     .sounds = {"trash"},
     .tag = tags::trash,
     .isTouchedObjectReset = true},
};

// Where each kind of thing may go.
const std::vector<const char*> kFood{"CounterTop", "TableTop",     "ShelfTop",    "Bin",
                                     "FridgeTop",  "FridgeMiddle", "CabinetShelf"};
const std::vector<const char*> kPlates{"DishRack", "CounterTop", "TableTop", "ShelfTop", "Bin"};
const std::vector<const char*> kCookware{"Hob", "CounterTop", "TableTop", "Bin"};
const std::vector<const char*> kToys{"ShelfTop", "TableTop"};

const std::vector<ItemDef> kItems{
    {.name = "PlateBlue",
     .sprite = "kitchen/plate_blue",
     .size = {1.3f, 1.3f},
     .areas = kPlates,
     .in = "DishRack",
     .point = 0,
     .sounds = {"place_plate"}},
    {.name = "PlateGreen",
     .sprite = "kitchen/plate_green",
     .size = {1.3f, 1.3f},
     .areas = kPlates,
     .in = "DishRack",
     .point = 1,
     .sounds = {"place_plate"}},
    {.name = "PlatePink",
     .sprite = "kitchen/plate_pink",
     .size = {1.3f, 1.3f},
     .areas = kPlates,
     .in = "DishRack",
     .point = 2,
     .sounds = {"place_plate"}},
    {.name = "CupRed",
     .sprite = "kitchen/cup_red",
     .size = {1, 1},
     .areas = kFood,
     .in = "CounterTop",
     .point = 0},
    {.name = "Bread",
     .sprite = "kitchen/bread",
     .size = {1, 1},
     .areas = kFood,
     .in = "CounterTop",
     .point = 1,
     .sounds = {"place_soft"}},
    {.name = "Cheese",
     .sprite = "kitchen/cheese",
     .size = {1, 1},
     .areas = kFood,
     .in = "CounterTop",
     .point = 2,
     .sounds = {"place_soft"}},
    {.name = "Carrot",
     .sprite = "kitchen/carrot",
     .size = {1, 1},
     .areas = kFood,
     .in = "CounterTop",
     .point = 3,
     .sounds = {"place_soft"}},
    {.name = "Pot",
     .sprite = "kitchen/pot",
     .size = {1.3f, 1.3f},
     .areas = kCookware,
     .in = "Hob",
     .point = 0},
    {.name = "Pan",
     .sprite = "kitchen/pan",
     .size = {1.3f, 1.3f},
     .areas = kCookware,
     .in = "Hob",
     .point = 1},
    {.name = "Tea Pot",
     .sprite = "kitchen/teapot",
     .size = {1.2f, 1.2f},
     .areas = kFood,
     .in = "ShelfTop",
     .at = {-1.55f, 0, 0}},
    {.name = "Milk",
     .sprite = "kitchen/milk",
     .size = {1.1f, 1.1f},
     .areas = kFood,
     .in = "ShelfTop",
     .at = {-0.45f, 0, 0}},
    {.name = "Bowl",
     .sprite = "kitchen/bowl",
     .size = {1.1f, 1.1f},
     .areas = kFood,
     .in = "ShelfTop",
     .at = {0.6f, 0, 0}},
    {.name = "Cupcake",
     .sprite = "kitchen/cupcake",
     .size = {1, 1},
     .areas = kFood,
     .in = "ShelfTop",
     .at = {1.6f, 0, 0},
     .sounds = {"place_soft"}},
    {.name = "Apple",
     .sprite = "kitchen/apple",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "TableTop",
     .point = 0,
     .sounds = {"place_soft"}},
    {.name = "Banana",
     .sprite = "kitchen/banana",
     .size = {1.1f, 1.1f},
     .areas = kFood,
     .in = "TableTop",
     .point = 1,
     .sounds = {"place_soft"}},
    {.name = "Orange",
     .sprite = "kitchen/orange",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "TableTop",
     .point = 2,
     .sounds = {"place_soft"}},
    {.name = "CupYellow",
     .sprite = "kitchen/cup_yellow",
     .size = {1, 1},
     .areas = kFood,
     .in = "TableTop",
     .point = 3},
    // On the floor, depth-sorted as they move.
    {.name = "Teddy",
     .sprite = "kitchen/teddy",
     .size = {1.6f, 1.6f},
     .areas = kToys,
     .at = {-6.2f, -3.7f, 0},
     .sounds = {"place_soft"}},
    {.name = "ToyCar",
     .sprite = "kitchen/toy_car",
     .size = {1.5f, 1.5f},
     .areas = kToys,
     .at = {3.2f, -3.3f, 0}},
    {.name = "Ball",
     .sprite = "kitchen/ball",
     .size = {1.1f, 1.1f},
     .areas = kToys,
     .at = {6.6f, -4, 0},
     .sounds = {"drum"}},
    // Dropped in the bin it pops and comes back where it was picked up.
    {.name = "Balloon",
     .sprite = "kitchen/balloon",
     .size = {1.2f, 1.9f},
     .areas = {"Bin"},
     .at = {0.5f, -3, 0},
     .tag = tags::Balloon,
     .sounds = {"balloon_squeak"},
     .tappingSound = "balloon_squeak"},
    // Kept cold in the fridge and dry in the cabinet.
    {.name = "Juice",
     .sprite = "kitchen/juice",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "FridgeTop",
     .point = 0},
    {.name = "IceCream",
     .sprite = "kitchen/ice_cream",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "FridgeTop",
     .point = 1,
     .sounds = {"place_soft"}},
    {.name = "Yogurt",
     .sprite = "kitchen/yogurt",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "FridgeMiddle",
     .point = 1,
     .sounds = {"place_soft"}},
    {.name = "Cookies",
     .sprite = "kitchen/cookies",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "CabinetShelf",
     .point = 0},
    {.name = "Jam",
     .sprite = "kitchen/jam",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .in = "CabinetShelf",
     .point = 2},
    // Handed out by the fruit basket and the crate.
    {.name = "Pear",
     .sprite = "kitchen/pear",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .at = kOverTheBasket,
     .sounds = {"place_soft"},
     .isOnGround = false},
    {.name = "Grapes",
     .sprite = "kitchen/grapes",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .at = kOverTheBasket,
     .sounds = {"place_soft"},
     .isOnGround = false},
    {.name = "Strawberry",
     .sprite = "kitchen/strawberry",
     .size = {0.8f, 0.8f},
     .areas = kFood,
     .at = kOverTheBasket,
     .sounds = {"place_soft"},
     .isOnGround = false},
    {.name = "Tomato",
     .sprite = "kitchen/tomato",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .at = kInTheCrate,
     .sounds = {"place_soft"},
     .isOnGround = false},
    {.name = "Potato",
     .sprite = "kitchen/potato",
     .size = {0.9f, 0.9f},
     .areas = kFood,
     .at = kInTheCrate,
     .sounds = {"place_soft"},
     .isOnGround = false},
};

// The family's glasses are kept on the dish rack's board, at the middle of the room: its origin,
// where a thing with a glassesScript drifts whenever it is left loose (on the floor, anywhere a drop
// ends without a place), so they are never lost out of sight. Worn or put on the table they stay.
constexpr platform::Vec3 kGlassesHome{0, 0, 0};
constexpr int kOverTheRack = 8;  // in front of the rack and its plates

void keepTheGlassesHome(rooms::RoomBuilder& room) {
  platform::GameObject* glasses = room.named("Glasses");
  if (!glasses) return;
  glasses->getComponent<Interactable>()->isOnGround = false;
  glasses->getComponent<platform::SpriteRenderer>()->sortingOrder = kOverTheRack;
  glasses->addComponent<glassesScript>();
}

// The family at the kitchen table: a chair to sit on, and the food and toys they may hold.
const characters::CastDef kCast{
    .furniture = {{.name = "KitchenChair",
                   .sprite = "characters/chair",
                   .position = {5.6f, -2.3f, 0},
                   .size = {1.8f, 2.4f},
                   .order = 2}},
    .areas = {{.name = "ChairSeat",
               .furniture = "KitchenChair",
               .position = {5.6f, -2.2f, 0},
               .size = {1.8f, 1.2f},
               .points = {{0, -0.1f}},
               .sounds = {"place_soft"}}},
    .seats = {"ChairSeat"},
    .holdables = {"CupRed", "CupYellow", "Apple", "Banana", "Orange", "Cupcake", "Bread", "Carrot", "Cheese",
                  "Milk", "Teddy", "Ball"},
    .foods = {"Bread", "Cheese", "Carrot", "Cupcake", "Apple", "Banana", "Orange", "IceCream", "Yogurt",
              "Cookies", "Pear", "Grapes", "Strawberry", "Tomato", "glass", "Cup", "Cone ", "Chicken Piece"},
    .props = characters::familyProps(kGlassesHome, {-4.6f, -3.9f, 0}, {1.6f, -3.8f, 0},
                                     {"TableTop", "CounterTop"}),
};

const rooms::RoomDef kRoom{
    .background = {.sprite = "kitchen/background", .size = {32, 10}},
    .floorPosition = {0, -3.4f, 0},
    .floorSize = {32, 3.2f},
    .furniture = kitchen::joined(kFurniture, kitchen::kDrinkFurniture),
    .cupboards = kCupboards,
    .switches = kSwitches,
    .stateChangers = kChangers,
    .generators = kGenerators,
    .areas = kitchen::joined(kAreas, kitchen::kDrinkAreas),
    .items = kitchen::joined(kItems, kitchen::drinkItems(kFood)),
    .cast = kCast,
    .doors =
        {{.name = "DoorToLobby", .sign = "", .position = {3.7f, -0.4f, 0}, .size = {1.8f, 2.8f}, .order = 1}},
    .extras =
        [](rooms::RoomBuilder& room) {
          kitchen::addDrinks(room);
          keepTheGlassesHome(room);
          rooms::AddKitchenPanels(room);
        },
};

const rooms::RoomRegistration registration{{.number = SceneTable::kKitchen,
                                            .scene = "2-Kitchen",
                                            .caption = "Kitchen",
                                            .icon = "shell/icon_kitchen",
                                            .card = 2,
                                            .room = &kRoom}};

}  // namespace
