#include "scenes/gaming_room_coins.h"

#include <algorithm>
#include <string>

#include "activities/jar_handler.h"
#include "activities/jar_lid_handler.h"
#include "activities/jar_lid_script.h"
#include "activities/lid_handler.h"
#include "core/enable_disable_items.h"
#include "core/names.h"
#include "platform/audio.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/interactable.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace gaming_room {

namespace {

// The jar stands on the floor; its lid rests on top, and the lid's three moves (up 0.1, left 0.8,
// down 2) lay it on the floor in front of the jar's left half, so the slots keep clear of it.
constexpr Vec3 kJar{6.95f, -2.05f, 0};
constexpr Vec3 kLid{kJar.x, -0.75f, 0};
constexpr Vec3 kMouth{kJar.x, -1.15f, 0};
// The jar draws on the ground layer below the room's grounded things: back, coins, front, lid.
constexpr int kJarBack = -10;
constexpr int kJarFront = -8;
constexpr int kLidOrder = -7;

// Slot positions in the jar, in the order coins fill them.
constexpr Vec3 kSlots[]{{7.5f, -2.95f, 0}, {7.5f, -2.35f, 0}, {6.6f, -2.1f, 0}, {7.05f, -1.65f, 0}};

struct Machine {
  const char* name;
  const char* sprite;
  float x;
  const char* goods[3];
};

constexpr float kMachineY = -1.9f;
constexpr Vec2 kMachineSize{1.15f, 2.9f};
constexpr Vec2 kGoodsSize{0.52f, 0.52f};
// The coin slot on each machine's right-hand panel, relative to the machine.
constexpr Vec3 kCoinSlot{0.36f, 0.25f, 0};
// Where the goods sit behind each machine's window, top shelf first.
constexpr float kShelves[]{0.85f, 0.25f, -0.35f};
constexpr float kShelfX = -0.17f;

const Machine kMachines[]{
    {"VendingMachine1", "gaming_room/vending_blue", 8.5f, {"Soda Can", "Candy Bar", "Lollipop"}},
    {"VendingMachine2", "gaming_room/vending_pink", 9.7f, {"Lollipop 2", "Soda Can 2", "Candy Bar 2"}},
};
const char* const kGoodsSprites[]{"gaming_room/soda_can", "gaming_room/candy_bar", "gaming_room/lollipop"};

rooms::ItemDef good(const char* name, const char* sprite, float x, float shelf) {
  return {.name = name,
          .sprite = sprite,
          .size = kGoodsSize,
          .at = {x + kShelfX, kMachineY + shelf, 0},
          .sounds = {"place_soft"},
          .isOnGround = false};
}

rooms::ItemDef coin(int i) {
  static const char* const names[]{"Coin1", "Coin2", "Coin3", "Coin4"};
  return {.name = names[i],
          .sprite = "gaming_room/coin",
          .size = {0.5f, 0.5f},
          .at = kSlots[i],
          .sounds = {"coin"},
          .isOnGround = false};
}

}  // namespace

std::vector<rooms::ItemDef> coinItems() {
  std::vector<rooms::ItemDef> out{{.name = "JarLid",
                                   .sprite = "gaming_room/jar_lid",
                                   .size = {1.4f, 0.48f},
                                   .areas = {"JarLidPlace"},
                                   .in = "JarLidPlace",
                                   .sounds = {"lid_on"}}};
  for (int i = 0; i < 4; ++i) out.push_back(coin(i));
  // Machine i's goods: the three sprites, turned round by i so the machines differ.
  for (int m = 0; m < 2; ++m)
    for (int g = 0; g < 3; ++g)
      out.push_back(good(kMachines[m].goods[g], kGoodsSprites[(g + 2 * m) % 3], kMachines[m].x, kShelves[g]));
  return out;
}

namespace {

GameObject& child(platform::World& world, GameObject& parent, const char* name, Vec3 local) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(local);
  return o;
}

void drawOnJarLayer(GameObject& o, int order) {
  for (auto* r : o.getComponentsInChildren<platform::SpriteRenderer>(true)) {
    r->sortingLayerName = sorting_layers::Default_Layer;
    r->sortingOrder = order;
  }
}

// The lid is a tap, not a thing to carry: the freeze switches it by its collider.
void listLidAsTap(rooms::RoomBuilder& room, GameObject& lid) {
  auto& drag = room.suspension().dragObject;
  drag.erase(std::remove_if(drag.begin(), drag.end(), [&](const auto& ref) { return ref.get() == &lid; }),
             drag.end());
  room.suspension().tapObject.emplace_back(lid);
}

// The mouth (closed until the lid is off) and the slots under it, each coin in its own.
GameObject& jar(rooms::RoomBuilder& room, GameObject& slots) {
  for (int i = 0; i < 4; ++i) {
    GameObject& slot = child(room.world(), slots, ("Slot" + std::to_string(i + 1)).c_str(), {0, 0, 0});
    slot.transform().setPosition(kSlots[i]);
    if (GameObject* c = room.named(coin(i).name)) {
      c->transform().setParent(&slot.transform());
      c->transform().setLocalPosition({0, 0, 0});
    }
  }
  return slots;
}

// A machine's children: 0 its goods, 1 its coin slot, 2 where the coin goes in, then the mask that
// swallows the coin and the window's glass over the goods.
GameObject* machine(rooms::RoomBuilder& room, const Machine& def) {
  platform::World& world = room.world();
  GameObject* body = room.named(def.name);
  if (!body) return nullptr;
  GameObject& goods = child(world, *body, "Goods", {0, 0, 0});
  for (const char* name : def.goods) {
    GameObject* g = room.named(name);
    if (!g) continue;
    g->transform().setParent(&goods.transform());
    g->getComponent<platform::SpriteRenderer>()->sortingOrder = 3;
    g->getComponent<platform::Collider2D>()->setEnabled(false);  // until a coin is in
  }
  GameObject& slot = child(world, *body, "CoinSlot", kCoinSlot);
  slot.addComponent<platform::BoxCollider2D>().setSize({0.4f, 0.5f});
  child(world, *body, "CoinEntry", kCoinSlot);
  child(world, *body, "CoinMask", kCoinSlot - Vec3(0.37f, 0, 0))
      .addComponent<platform::SpriteMask>(
          platform::Sprite{.name = "gaming_room/coin", .size = {0.52f, 0.6f}});
  child(world, *body, "Glass", {kShelfX, 0.25f, 0})
      .addComponent<platform::SpriteRenderer>(
          platform::Sprite{.name = "gaming_room/vending_glass", .size = {0.62f, 1.85f}})
      .sortingOrder = 4;
  return &slot;
}

// A bouncing arrow over the machines until the first coin goes in.
GameObject& hint(platform::World& world) {
  GameObject& o = world.createObject("CoinHint");
  o.transform().setPosition({9.1f, 0.1f, 0});
  o.addComponent<platform::SpriteRenderer>(
       platform::Sprite{.name = "gaming_room/coin_hint", .size = {0.8f, 0.8f}})
      .sortingOrder = 6;
  platform::tweens::moveYTo(o.transform(), 0.35f, 0.6f).setLoops(-1, platform::LoopType::Yoyo);
  return o;
}

}  // namespace

std::vector<rooms::SpriteDef> coinFurniture() {
  return {
      {.name = "CoinJar",
       .sprite = "gaming_room/coin_jar",
       .position = kJar,
       .size = {1.9f, 2.7f},
       .order = kJarBack,
       .layer = sorting_layers::Default_Layer},
      {.name = "CoinJarFront",
       .sprite = "gaming_room/coin_jar_front",
       .position = kJar,
       .size = {1.9f, 2.7f},
       .order = kJarFront,
       .layer = sorting_layers::Default_Layer},
      {.name = kMachines[0].name,
       .sprite = kMachines[0].sprite,
       .position = {kMachines[0].x, kMachineY, 0},
       .size = kMachineSize,
       .order = 2},
      {.name = kMachines[1].name,
       .sprite = kMachines[1].sprite,
       .position = {kMachines[1].x, kMachineY, 0},
       .size = kMachineSize,
       .order = 2},
  };
}

std::vector<rooms::AreaDef> coinAreas() {
  return {
      {.name = "JarLidPlace",
       .furniture = "CoinJar",
       .position = kLid,
       .size = {1.5f, 0.5f},
       .points = {{0, 0}},
       .manualOrder = kLidOrder},
  };
}

void addCoins(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject* lid = room.named("JarLid");
  GameObject* place = room.named("JarLidPlace");
  GameObject* back = room.named("CoinJar");
  if (!lid || !place || !back) return;

  GameObject& mouth = world.createObject("JarMouth");
  mouth.transform().setPosition(kMouth);
  mouth.addComponent<platform::BoxCollider2D>().setSize({1.2f, 0.3f});
  mouth.getComponent<platform::BoxCollider2D>()->setEnabled(false);
  GameObject& slots = jar(room, child(world, mouth, "CoinSlots", {0, 0, 0}));

  drawOnJarLayer(*lid, kLidOrder);
  // The jar starts shut with each visit (its lid and coins are not kept by the room's memory), so a
  // lid left off never comes back without its coins unlocked.
  lid->getComponent<Interactable>()->isAllowToDrag = false;
  lid->getComponent<Interactable>()->rememberedByTheRoom = false;
  auto& lifting = lid->addComponent<LidHandler>();
  lifting.coinObject = slots;
  lifting.colliderArea = mouth;
  lifting.lidSound = world.audio().clip("lid_off");
  listLidAsTap(room, *lid);

  auto& putBack = place->addComponent<JarLidScript>();
  putBack.coinBox = slots;
  putBack.coinCollider = mouth;
  putBack.lidOnSound = world.audio().clip("lid_on");
  place->addComponent<JarLidHandler>().itemPlacingObject = mouth;

  std::vector<platform::Ref<GameObject>> machineSlots;
  for (const Machine& m : kMachines)
    if (GameObject* slot = machine(room, m)) machineSlots.emplace_back(*slot);
  GameObject& arrow = hint(world);

  for (int i = 0; i < 4; ++i) {
    GameObject* c = room.named(coin(i).name);
    if (!c) continue;
    drawOnJarLayer(*c, kJarBack + 1);
    c->addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
    c->getComponent<Interactable>()->rememberedByTheRoom = false;
    auto& h = c->addComponent<JarHandler>();
    h.coinBoxCollider = mouth;
    h.vendingMachineCollider = machineSlots;
    h.coinPoint = mouth;
    h.objectIndicator = arrow;
    h.coinObject = slots;
    h.frontObject = room.named("CoinJarFront");
    h.backObject = *back;
    h.coinSound = world.audio().clip("coin_slot");
  }
}

}  // namespace gaming_room
