// The lawn behind the house, as wide again as the screen and panned with a finger. On the left the
// back of the house with its door to the hall and a deck where the cat waits by its bowl; then the
// fish tank on its stand, three big flower pots with the five numbered seed bags in front of them,
// the water bucket and the soil patch; on the right the gate round to the front of the house. A
// seed bag carried to a pot or to the soil sows it and the bucket waters it; the fish bag empties
// into the tank and the cat food into the bowl. Over it all the sky turns from day to night and
// back, clouds drift high up and small cars drive along a lane at the far edge of the lawn, behind
// the house, the tank, the pots and the gate (scenes/outdoor_sky.h).
//
// Layout (world units): the lawn spans x -13..13 and y -5..5; the hills reach up to y 0.8 and the
// sky down to y -0.8 behind them, the lane runs at y -0.85, the grass starts at y -1.2 and things
// dropped above the lawn settle at the floor's y (-3). The receivers send what was carried to them
// home to (6.75, -1.8), the bucket after the soil to (6.56, -3.5), and the soil takes its seed at
// (8.108, -2.1): the pots, the soil and the things to carry are laid out round those places.
#include <string>

#include "activities/aquarium_handler.h"
#include "activities/cat_food.h"
#include "activities/plant_pot.h"
#include "activities/seed_bag_collision_script.h"
#include "activities/soil_handler.h"
#include "activities/water_pot.h"
#include "core/names.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/outdoor_sky.h"
#include "scenes/particle_effect.h"
#include "scenes/room.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"
#include "world/interactable.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using rooms::ItemDef;
using rooms::SpriteDef;

constexpr Vec2 kPotSize{1.6f, 1.6f};
constexpr Vec2 kBagSize{0.9f, 1.1f};
constexpr const char* kPots[]{"FlowerPot1", "FlowerPot2", "FlowerPot3"};

const std::vector<SpriteDef> kFurniture{
    // The hills and the grass, then the back of the house with its deck; the room's background has
    // no picture of its own, so the sky shows above the hills.
    {.name = "Ground", .sprite = "lawn/ground", .position = {0, -2.1f, 0}, .size = {26, 5.8f}, .order = -50},
    {.name = "HouseBack",
     .sprite = "lawn/house_back",
     .position = {-9.64f, 1.85f, 0},
     .size = {6.72f, 6.9f},
     .order = 0},
    {.name = "Cat", .sprite = "lawn/cat", .position = {-11.8f, 0.55f, 0}, .size = {1.6f, 1.6f}, .order = 2},
    {.name = "Bowl",
     .sprite = "lawn/bowl",
     .position = {-10.9f, -0.05f, 0},
     .size = {1.3f, 0.65f},
     .order = 3},
    {.name = "AquariumStand",
     .sprite = "lawn/stand",
     .position = {-3.5f, -1.3f, 0},
     .size = {2.4f, 1.8f},
     .order = 1},
    {.name = "Aquarium",
     .sprite = "lawn/aquarium",
     .position = {-3.5f, 0.8f, 0},
     .size = {3.2f, 2.4f},
     .order = 2},
    {.name = "FlowerPot1", .sprite = "lawn/pot", .position = {0.5f, -2.3f, 0}, .size = kPotSize, .order = 3},
    {.name = "FlowerPot2", .sprite = "lawn/pot", .position = {2.7f, -2.3f, 0}, .size = kPotSize, .order = 3},
    {.name = "FlowerPot3", .sprite = "lawn/pot", .position = {4.9f, -2.3f, 0}, .size = kPotSize, .order = 3},
    {.name = "Soil", .sprite = "lawn/soil", .position = {8.4f, -2.3f, 0}, .size = {2, 0.6f}, .order = 1},
};

// The seed bags are named by the flower they grow.
ItemDef seedBag(const char* name, const char* sprite, float x) {
  return {.name = name, .sprite = sprite, .size = kBagSize, .at = {x, -3.9f, 0}, .tag = tags::seedBag};
}

const std::vector<ItemDef> kItems{
    seedBag("1", "lawn/seed_bag_1", -1.0f),
    seedBag("2", "lawn/seed_bag_2", 0.3f),
    seedBag("3", "lawn/seed_bag_3", 1.6f),
    seedBag("4", "lawn/seed_bag_4", 2.9f),
    seedBag("5", "lawn/seed_bag_5", 4.2f),
    {.name = "WaterBucket",
     .sprite = "lawn/bucket",
     .size = {1.2f, 1.1f},
     .at = {6.56f, -3.5f, 0},
     .tag = tags::waterBucket},
    {.name = "FishBag",
     .sprite = "lawn/fish_bag",
     .size = {1, 1},
     .at = {-1.2f, -2.2f, 0},
     .tag = "fish_bag"},
    {.name = "CatFood",
     .sprite = "lawn/cat_food_bag",
     .size = {1, 1.1f},
     .at = {-7.6f, -3.6f, 0},
     .tag = "cat_food"},
};

platform::SpriteRenderer& drawn(GameObject& o, const std::string& sprite, Vec2 size, int order,
                                const std::string& layer) {
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = sprite, .size = size});
  r.sortingOrder = order;
  r.sortingLayerName = layer;
  return r;
}

GameObject& child(platform::World& world, GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  return o;
}

// A sparkle over a grown flower, or the bucket's water.
platform::ParticleSystem& particles(GameObject& o, platform::Color color, bool water, int order) {
  return particle_effect::addTo(o, {.playOnAwake = false,
                                    .loop = water,
                                    .duration = water ? 5 : 0.6f,
                                    .emissionRate = water ? 45.0f : 0.0f,
                                    .burstCount = water ? 0 : 24,
                                    .startSpeed = water ? 2.4f : 2,
                                    .startLifetime = water ? 0.6f : 0.7f,
                                    .startSize = water ? 0.12f : 0.16f,
                                    .coneAngle = water ? 10.0f : 180.0f,
                                    .gravity = water ? Vec2{0, -7} : Vec2{0, -1},
                                    .startColor = color,
                                    .rendering = {"Default_Layer", order}});
}

void addPots(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  for (const char* name : kPots) {
    GameObject* pot = room.named(name);
    if (!pot) continue;
    pot->tag = tags::flowerPot;
    pot->addComponent<platform::BoxCollider2D>().setSize(kPotSize);
    auto& plant = pot->addComponent<PlantPot>();
    for (int i = 1; i <= PlantPot::kFlowers; ++i) {
      GameObject& flower = child(world, *pot, "Flower" + std::to_string(i), {0, 1.35f, 0});
      drawn(flower, "lawn/flower_" + std::to_string(i), {1.4f, 1.4f}, 2, "Default");
      flower.transform().setLocalScale({0, 0, 0});
    }
    GameObject& sparkle = child(world, *pot, "Sparkle", {0, 1.35f, 0});
    plant.EndPS = particles(sparkle, {1, 0.82f, 0.25f, 1}, false, 20);
  }
}

std::shared_ptr<const platform::AnimatorController> clipOf(platform::AnimationClip clip) {
  auto shared = std::make_shared<const platform::AnimationClip>(std::move(clip));
  return std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = shared->name, .clips = {shared}});
}

void addSoil(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject* soil = room.named("Soil");
  if (!soil) return;
  soil->addComponent<platform::BoxCollider2D>().setSize({2, 0.6f});
  // Live only while a seed is being sown.
  child(world, *soil, "SowingPoint", {-0.3f, 0.2f, 0})
      .addComponent<platform::BoxCollider2D>()
      .setSize({0.6f, 0.3f});
  soil->transform().child(0)->gameObject().getComponent<platform::Collider2D>()->setEnabled(false);

  GameObject& plant = child(world, *soil, "Plant", {0, 0, 0});
  drawn(plant, "lawn/plant", {1.4f, 2.2f}, 2, "Default").sprite.pivot = {0.5f, 0};
  plant.transform().setLocalScale({0, 0, 0});
  const std::vector<platform::Keyframe> grow{{0, 0}, {3, 1}};
  auto& animator = plant.addComponent<platform::Animator>();
  animator.controller = clipOf(
      {.name = "Grow",
       .length = 3,
       .tracks = {{.property = "localScale.x", .keys = grow}, {.property = "localScale.y", .keys = grow}}});
  animator.playOnEnable = "Grow";
  animator.setEnabled(false);

  auto& handler = soil->addComponent<SoilHandler>();
  handler.plant = plant;
  handler.waterShowerSound = world.audio().clip("water_run");
}

// A kinematic body lets a carried thing meet the receivers it is carried against.
void carried(GameObject& o) {
  o.addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
}

void addSeedBags(rooms::RoomBuilder& room, GameObject* bucket) {
  platform::World& world = room.world();
  GameObject& seed = world.createTemplate("PotSeed");
  drawn(seed, "lawn/seed", {0.2f, 0.26f}, 30, "Drag_Layer");
  seed.addComponent<platform::CircleCollider2D>().setRadius(0.1f);
  seed.addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
  for (const ItemDef& def : kItems) {
    if (std::string(def.tag) != tags::seedBag) continue;
    GameObject* bag = room.named(def.name);
    if (!bag) continue;
    carried(*bag);
    // The mouth, just clear of the bag's collider; the seed for the soil waits inside it.
    GameObject& mouth = child(world, *bag, "Mouth", {0, 0.75f, 0});
    GameObject& seeds = child(world, mouth, "Seeds", {0, -0.1f, 0});
    drawn(child(world, seeds, "Seed", {0, 0, 0}), "lawn/seed", {0.2f, 0.26f}, -1, "Default_Layer");
    auto& script = bag->addComponent<SeedBagCollisionScript>();
    script.SeedTemplate = seed;
    if (bucket) script.WaterPot = *bucket;
  }
}

GameObject* addBucket(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject* bucket = room.named("WaterBucket");
  if (!bucket) return nullptr;
  carried(*bucket);
  // Water comes out of the open top whichever way the bucket is tipped.
  GameObject& stream = child(world, *bucket, "Water", {0, 0.45f, 0});
  auto& water = bucket->addComponent<WaterPot>();
  water.WaterPS = particles(stream, {0.25f, 0.56f, 0.99f, 1}, true, 30);
  // Once a pot is sown the bucket glows on and off until it is picked up.
  const std::vector<platform::Keyframe> glow{{0, 1}, {0.5f, 0.55f}, {1, 1}};
  auto& hint = bucket->addComponent<platform::Animator>();
  hint.controller = clipOf({.name = "Hint",
                            .length = 1,
                            .loop = true,
                            .tracks = {{.property = "SpriteRenderer.color.a", .keys = glow}}});
  hint.playOnEnable = "Hint";
  hint.setEnabled(false);
  bucket->getComponent<Interactable>()->isAllowToChangeAnimation = false;
  return bucket;
}

// A bag whose first child is what it pours out.
void addBag(rooms::RoomBuilder& room, const char* name, const char* contents, const char* sprite, Vec2 size,
            Vec3 at, int above) {
  GameObject* bag = room.named(name);
  if (!bag) return;
  carried(*bag);
  GameObject& inside = child(room.world(), *bag, contents, at);
  const auto* base = bag->getComponent<platform::SpriteRenderer>();
  drawn(inside, sprite, size, base->sortingOrder + above, base->sortingLayerName);
}

void addReceiver(rooms::RoomBuilder& room, const char* name, Vec2 size) {
  if (GameObject* o = room.named(name)) o->addComponent<platform::BoxCollider2D>().setSize(size);
}

void addGarden(rooms::RoomBuilder& room) {
  addPots(room);
  addSoil(room);
  addSeedBags(room, addBucket(room));
  addReceiver(room, "Aquarium", {3.2f, 2.4f});
  if (GameObject* tank = room.named("Aquarium")) tank->addComponent<aquarium_handler>();
  addReceiver(room, "Bowl", {1.3f, 0.65f});
  if (GameObject* bowl = room.named("Bowl")) bowl->addComponent<cat_food>();
  addBag(room, "FishBag", "Fish", "lawn/fish", {0.7f, 0.7f}, {0, -0.1f, 0}, 1);
  // The food waits inside its bag, out of sight.
  addBag(room, "CatFood", "Food", "lawn/food", {0.8f, 0.4f}, {0, 0.3f, 0}, -1);
}

// The lane lies far off, out of a finger's way: its cars are small and pass behind everything a
// child plays with; the sun and the moon stand clear of the house.
const outdoor::SkyDef kSky{.width = 26,
                           .horizon = -0.8f,
                           .cloudsMinY = 2.9f,
                           .cloudsMaxY = 4.3f,
                           .roadY = -0.85f,
                           .carScale = 0.6f,
                           .carOrder = -45,
                           .sunX = 1.5f,
                           .moonX = -1.2f};

void addOutdoors(rooms::RoomBuilder& room) {
  addGarden(room);
  outdoor::addSky(room, kSky);
}

const std::vector<DoorDef> kDoors{
    {.name = "DoorToLobby",
     .sprite = "shell/door_red",
     .sign = "shell/icon_lobby",
     // Right of the settings button, so that its sign shows.
     .position = {-9.4f, 1.15f, 0},
     .size = {1.6f, 2.8f},
     .sceneNumber = SceneTable::kLobby},
    {.name = "GateToFront",
     .sprite = "lawn/gate",
     .sign = "shell/icon_outside",
     .position = {11.6f, -1.6f, 0},
     .size = {2.2f, 2.2f},
     .sceneNumber = SceneTable::kHouseExterior},
};

const rooms::RoomDef kRoom{
    .background = {.size = {26, 10}},
    .floorPosition = {0, -3, 0},
    .floorSize = {26, 3.6f},
    .furniture = kFurniture,
    .items = kItems,
    .doors = kDoors,
    .extras = addOutdoors,
};

const rooms::RoomRegistration registration{{.number = SceneTable::kLawn,
                                            .scene = "6-Lawn",
                                            .caption = "Garden",
                                            .icon = "shell/icon_lawn",
                                            .card = 7,
                                            .room = &kRoom}};

}  // namespace
