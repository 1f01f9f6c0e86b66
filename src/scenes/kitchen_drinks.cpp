#include "scenes/kitchen_drinks.h"

#include <string>

#include "activities/chicken_burn.h"
#include "activities/is_glass_check.h"
#include "activities/juice_handler.h"
#include "activities/tea_pot.h"
#include "core/enable_disable_items.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "scenes/particle_effect.h"
#include "world/sort_order_script.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace kitchen {

// The teapot always pours from the same place beside the floor's front edge; the glass stand sits
// just under its tilted spout, and the dispensers hang over the stand.
constexpr Vec3 kStand{-0.85f, -3.2f, 0};
constexpr Vec3 kGrill{-8.6f, -2.9f, 0};

// The dispensers hang side by side over the stand, each as big as the oven door: the box is the tap
// target, the spout below it leans in over the glass.
constexpr Vec2 kDispenserSize{1.5f, 1.9f};
constexpr Vec2 kDispenserBox{1.5f, 1.25f};
constexpr float kDispenserBoxRise = 0.27f;  // the box's middle above the sprite's
constexpr float kDispenserY = -1.4f;        // the spouts end just over the glass's rim
constexpr float kSpout = 0.615f;            // the spout's end, out from the dispenser's middle

const std::vector<rooms::SpriteDef> kDrinkFurniture{
    {.name = "Grill", .sprite = "kitchen/grill", .position = kGrill, .size = {1.8f, 1.4f}, .order = 3},
    // The drip tray the glass stands in, drawn behind it.
    {.name = "GlassStandTray",
     .sprite = "kitchen/glass_stand",
     .position = {kStand.x, kStand.y - 0.42f, 0},
     .size = {1.1f, 0.3f},
     .order = 5},
};

const std::vector<rooms::AreaDef> kDrinkAreas{
    {.name = "GlassStand",
     .position = kStand,
     .size = {1.1f, 1},
     .points = {{0, 0}},
     .sounds = {"place"},
     .manualOrder = 6},
    {.name = "GrillTop",
     .furniture = "Grill",
     .position = {kGrill.x, kGrill.y + 0.55f, 0},
     .size = {1.6f, 0.7f},
     .points = {{-0.4f, 0.05f}, {0.4f, 0.05f}},
     .sounds = {"place_soft"}},
};

std::vector<rooms::ItemDef> drinkItems(const std::vector<const char*>& foodAreas) {
  std::vector<const char*> glassAreas = foodAreas;
  glassAreas.push_back("GlassStand");
  std::vector<const char*> chickenAreas = foodAreas;
  chickenAreas.push_back("GrillTop");
  return {
      {.name = "glass",
       .sprite = "kitchen/glass",
       .size = {0.6f, 0.8f},
       .areas = glassAreas,
       .in = "GlassStand",
       .tag = "liquid"},
      {.name = "Cup",
       .sprite = "kitchen/cup",
       .size = {0.8f, 0.8f},
       .areas = foodAreas,
       .at = {2.3f, -3.7f, 0},
       .tag = "liquid"},
      {.name = "Cone ",
       .sprite = "kitchen/cone",
       .size = {0.6f, 1},
       .areas = foodAreas,
       .in = "TableTop",
       .point = 4,
       .tag = "liquid",
       .sounds = {"place_soft"}},
      {.name = "Chicken Piece",
       .sprite = "kitchen/chicken_raw",
       .size = {0.8f, 0.55f},
       .areas = chickenAreas,
       .at = {-7.5f, -4.2f, 0},
       .sounds = {"place_soft"}},
  };
}

namespace {

// A drawn part of a carried thing (a drink, a scoop, the glass's front), drawn just above it.
platform::SpriteRenderer& part(platform::World& world, GameObject& owner, const char* name,
                               const char* sprite, Vec2 size, Vec3 at, int above = 1) {
  GameObject& o = world.createObject(name, &owner.transform());
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = sprite, .size = size});
  const auto* base = owner.getComponent<platform::SpriteRenderer>();
  r.sortingLayerName = base->sortingLayerName;
  r.sortingOrder = base->sortingOrder + above;
  return r;
}

// A liquid or scoop that grows from its bottom: its height is its drawn size, from `start` up. The
// sprite keeps its full size, the picture the drawn level is cut from (a sprite of no height draws
// nothing, however high the level rises).
platform::SpriteRenderer& level(platform::World& world, GameObject& owner, const char* name,
                                const char* sprite, Vec2 full, Vec3 at, float start) {
  auto& r = part(world, owner, name, sprite, full, at);
  r.sprite.pivot = {0.5f, 0};
  r.drawMode = platform::SpriteDrawMode::Sliced;
  r.size = {full.x, start};
  return r;
}

platform::ParticleSystem& stream(platform::World& world, GameObject& owner, const char* name, Vec3 at,
                                 platform::Color color, float angle) {
  const auto* base = owner.getComponent<platform::SpriteRenderer>();
  return particle_effect::make(world, name, {.parent = &owner.transform(), .at = at, .zDegrees = angle},
                               {.playOnAwake = false,
                                .emissionRate = 40,
                                .startSpeed = 1.2f,
                                .startLifetime = 0.4f,
                                .startSize = 0.1f,
                                .coneAngle = 6,
                                .gravity = {0, -6},
                                .startColor = color,
                                .rendering = {base ? base->sortingLayerName : "Default", 8}});
}

struct Dispenser {
  const char* name;
  const char* sprite;
  float x;
  float nozzle;  // towards the glass
  platform::Color juice;
};

const Dispenser kDispensers[]{
    {"OrangeDispenser",
     "kitchen/dispenser_orange",
     kStand.x - kDispenserSize.x / 2,
     kSpout,
     {1, 0.62f, 0.11f, 1}},
    {"AppleDispenser",
     "kitchen/dispenser_apple",
     kStand.x + kDispenserSize.x / 2,
     -kSpout,
     {0.49f, 0.81f, 0.35f, 1}},
};

// The glass's drinks in their order as children: the tea first (it grows by scale), then one juice
// per dispenser, the front over them all.
void fillTheGlass(platform::World& world, GameObject& glass) {
  auto& tea = part(world, glass, "Tea", "kitchen/tea", {0.46f, 0.5f}, {0, -0.1f, 0});
  tea.transform().setLocalScale({0, 0, 0});
  level(world, glass, "OrangeJuice", "kitchen/juice_orange", {0.34f, JuiceHandler::kFull}, {0, -0.34f, 0}, 0)
      .transform()
      .setLocalScale({1, 2.4f, 1});
  level(world, glass, "AppleJuice", "kitchen/juice_apple", {0.34f, JuiceHandler::kFull}, {0, -0.34f, 0}, 0)
      .transform()
      .setLocalScale({1, 2.4f, 1});
  part(world, glass, "Front", "kitchen/glass_front", {0.6f, 0.8f}, {0, 0, 0}, 2);
}

void juiceCounter(rooms::RoomBuilder& room, GameObject& glassStand) {
  platform::World& world = room.world();
  std::vector<JuiceHandler*> handlers;
  int index = 1;
  for (const Dispenser& d : kDispensers) {
    GameObject& o = world.createObject(d.name);
    o.transform().setPosition({d.x, kDispenserY, 0});
    o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = d.sprite, .size = kDispenserSize})
        .sortingOrder = 3;
    auto& box = o.addComponent<platform::BoxCollider2D>();
    box.setSize(kDispenserBox);
    box.setOffset({0, kDispenserBoxRise});
    o.addComponent<SortOrderScript>();
    stream(world, o, "Stream", {d.nozzle, -kDispenserSize.y / 2 + 0.03f, 0}, d.juice, 180);
    auto& h = o.addComponent<JuiceHandler>();
    h.placingObjectOfGlass = glassStand;
    h.index = index++;
    h.waterSound = world.audio().clip("water_run");
    handlers.push_back(&h);
    room.suspension().tapObject.emplace_back(o);
  }
  for (JuiceHandler* h : handlers)
    for (JuiceHandler* other : handlers) h->juices.emplace_back(other->gameObject());
}

void teaPot(rooms::RoomBuilder& room, GameObject& glass) {
  GameObject* pot = room.named("Tea Pot");
  if (!pot) return;
  pot->addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
  auto& t = pot->addComponent<TeaPot>();
  t.TeaPS = stream(room.world(), *pot, "TeaStream", {-0.56f, 0.14f, 0}, {0.79f, 0.55f, 0.31f, 1}, 140);
  t.Tea = glass.transform().child(0)->gameObject();
}

void grill(rooms::RoomBuilder& room) {
  GameObject* top = room.named("GrillTop");
  GameObject* piece = room.named("Chicken Piece");
  if (!top || !piece) return;
  auto& g = top->addComponent<chicken_burn>();
  g.fire = stream(room.world(), *top, "Flames", {0, -0.35f, 0}, {1, 0.35f, 0.3f, 1}, 0);
  g.fire->gravity = {0, 1};
  g.fire->coneAngle = 40;
  g.mySprite = piece->getComponent<platform::SpriteRenderer>()->sprite;
  g.mySprite.name = "kitchen/chicken_cooked";
  auto& b = piece->addComponent<box>();
  b.mySprite = piece->getComponent<platform::SpriteRenderer>()->sprite;
  b.my_place = *top;
}

}  // namespace

void addDrinks(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject* stand = room.named("GlassStand");
  GameObject* glass = room.named("glass");
  if (!stand || !glass) return;
  fillTheGlass(world, *glass);
  glass->addComponent<IsGlassCheck>();
  // The cup and the cone come full; only the glass is filled again, at the counter or by the teapot.
  if (GameObject* cup = room.named("Cup")) {
    part(world, *cup, "Milk", "kitchen/cup_drink", {0.56f, 0.3f}, {-0.06f, 0.12f, 0});
    cup->addComponent<IsGlassCheck>().isCheckGlass = true;
  }
  if (GameObject* cone = room.named("Cone ")) {
    level(world, *cone, "ice cream (1)", "kitchen/scoop_pink", {0.8f, 0.4f}, {0, 0.12f, 0}, 0.4f)
        .transform()
        .setLocalScale({0.7f, 1, 1});
    level(world, *cone, "ice cream (2)", "kitchen/scoop_yellow", {0.8f, 0.4f}, {0, 0.4f, 0}, 0.4f)
        .transform()
        .setLocalScale({0.7f, 1, 1});
    cone->addComponent<IsGlassCheck>().isCheckGlass = true;
  }
  juiceCounter(room, *stand);
  teaPot(room, *glass);
  grill(room);
}

}  // namespace kitchen
