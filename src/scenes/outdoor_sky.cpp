/*
 * Builds an outdoor room's sky out of one SkyDef and hands its parts to the components that run
 * it. The day and night cycle gets the backdrops, sun, moon, stars and lamp glows; two streams on
 * the room's camera get templates of clouds and cars, with their heights, pauses and speeds. Both
 * streams share one end object past the right edge, so it has to exist before them. Positions are
 * worked out from the sky's width, top, horizon and road, so a room changes those numbers and the
 * rest follows.
 */
#include "scenes/outdoor_sky.h"

#include <string>

#include "activities/car_spawner_script.h"
#include "activities/cloud_animation.h"
#include "activities/day_and_night_animation.h"
#include "activities/destroy_clouds_script.h"
#include "core/names.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "scenes/particle_effect.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace outdoor {

const std::vector<CloudKind> kCloudKinds{
    {.name = "RoundCloud", .sprite = "outdoor/cloud_round", .size = {2.6f, 1.5f}},
    {.name = "LongCloud", .sprite = "outdoor/cloud_long", .size = {3.4f, 1.3f}},
    {.name = "SmallCloud", .sprite = "outdoor/cloud_round", .size = {1.8f, 1.05f}},
};

// These keep CarKind's default size and tyres, and cars() relies on it: it takes one riding height
// from the first kind for all of them.
const std::vector<CarKind> kCarKinds{
    {.name = "RedCar", .sprite = "outdoor/car_red"},
    {.name = "BlueCar", .sprite = "outdoor/car_blue"},
    {.name = "YellowCar", .sprite = "outdoor/car_yellow"},
};

namespace {

// Back to front: the day sky, the night sky, the stars, the clouds, then the room's own background
// (order -50, open above the ground); the night's shade and the lamps' glow over the room.
constexpr int kDaySky = -60, kNightSky = -59, kStars = -58, kSunAndMoon = -57, kClouds = -55, kRoad = -49;
// The post stands under the night's shade and is dimmed with the room, while the glow is one step
// above the shade and stays bright.
constexpr int kLampPost = 3, kNightShade = 40, kLampGlow = 41;

constexpr float kCloudSpeed = 1.2f, kCloudPause = 2;
constexpr float kCarSpeed = 2.6f, kCarMinPause = 4, kCarMaxPause = 8, kTyreSpeed = -260;
constexpr float kLampHeight = 3.1f;

// Only the alpha of the colour is changed. Night things are made with alpha 0, so the scene starts
// out as day.
void drawn(GameObject& o, const char* sprite, Vec2 size, int order, float alpha = 1) {
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = sprite, .size = size});
  r.sortingOrder = order;
  r.color.a = alpha;
}

// A picture over the sky's width from `bottom` to the top. The skies stop at the horizon: every
// screenful of blended pixels costs a software renderer, and the ground hides the rest anyway.
GameObject& backdrop(platform::World& world, const char* name, const char* sprite, const SkyDef& sky,
                     float bottom, int order, float alpha) {
  GameObject& o = world.createObject(name);
  // The picture is centred between its two edges: with the default horizon -2.6 and top 5 it
  // stands at y 1.2 and is 7.6 high.
  o.transform().setPosition({0, (bottom + sky.top) / 2, 0});
  drawn(o, sprite, {sky.width, sky.top - bottom}, order, alpha);
  return o;
}

void dayAndNight(rooms::RoomBuilder& room, const SkyDef& sky) {
  platform::World& world = room.world();
  GameObject& cycleObject = world.createObject("DayAndNight");
  auto& cycle = cycleObject.addComponent<DayAndNightAnimation>();
  cycle.delayTime = sky.delayTime;
  cycle.fadeSpeed = sky.fadeSpeed;
  cycle.dayBg.emplace_back(backdrop(world, "DaySky", "outdoor/sky_day", sky, sky.horizon, kDaySky, 1));
  cycle.nightBg.emplace_back(
      backdrop(world, "NightSky", "outdoor/sky_night", sky, sky.horizon, kNightSky, 0));
  // The shade is listed with the night sky so that both fade together, but it reaches down to the
  // room's bottom edge instead of stopping at the horizon.
  cycle.nightBg.emplace_back(
      backdrop(world, "NightShade", "outdoor/night_shade", sky, sky.bottom, kNightShade, 0));
  // The sun and the moon fade with their skies; round sprites of their own, so that a wider sky
  // stretches neither.
  GameObject& sun = world.createObject("Sun");
  // An unset sunX falls back to a share of the width, -3.6 for a sky 18 wide; a sunX of 0 counts
  // as set and puts the sun in the middle.
  sun.transform().setPosition({sky.sunX.value_or(-sky.width * 0.2f), sky.top - 1.3f, 0});
  drawn(sun, "outdoor/sun", {1.8f, 1.8f}, kSunAndMoon);
  cycle.sun = sun;
  cycle.dayBg.emplace_back(sun);
  GameObject& moon = world.createObject("Moon");
  moon.transform().setPosition({sky.moonX.value_or(-sky.width * 0.29f), sky.top - 1.3f, 0});
  drawn(moon, "outdoor/moon", {1.5f, 1.5f}, kSunAndMoon, 0);
  cycle.moon = moon;
  cycle.nightBg.emplace_back(moon);

  // Stars reach a little lower than the clouds: with cloudsMinY 2.6 and top 5 the box runs from
  // 1.1 to 5, so it is 3.9 high and centred at 3.05.
  const float starsBottom = sky.cloudsMinY - 1.5f;
  cycle.starPS = particle_effect::make(world, "Stars", {.at = {0, (starsBottom + sky.top) / 2, 0}},
                                       {.playOnAwake = false,
                                        .emissionRate = 14,
                                        .startSpeed = 0,
                                        .startLifetime = 1.6f,
                                        .startSize = 0.11f,
                                        .emitBox = {sky.width, sky.top - starsBottom},
                                        .startColor = {1, 0.82f, 0.25f, 1},  // sunshine yellow
                                        .rendering = {.sortingOrder = kStars}});

  for (size_t i = 0; i < sky.lampXs.size(); ++i) {
    const float x = sky.lampXs[i];
    const std::string n = std::to_string(i + 1);
    GameObject& post = world.createObject("StreetLamp" + n);
    // The foot of the post is 0.45 above the road's middle, and the sprite is placed by its
    // centre. For roadY -4.55 the foot is at -4.1 and the centre at -2.55.
    const float base = sky.roadY + 0.45f;
    post.transform().setPosition({x, base + kLampHeight / 2, 0});
    drawn(post, "outdoor/lamp_post", {0.7f, kLampHeight}, kLampPost);
    GameObject& glow = world.createObject("LampLight" + n, &post.transform());
    // Local to the post's centre, so the glow sits 0.35 below the post's top and follows the post
    // if that is moved.
    glow.transform().setLocalPosition({0, kLampHeight / 2 - 0.35f, 0});
    drawn(glow, "outdoor/lamp_glow", {1.9f, 1.9f}, kLampGlow, 0);
    cycle.lampLights.emplace_back(glow);
  }
}

// The end of the path, just past the sky's right edge, tall enough for the road and the clouds. Its
// kinematic body lets it meet the clouds and cars, which have none of their own.
GameObject& pathEnd(rooms::RoomBuilder& room, const SkyDef& sky) {
  GameObject& o = room.world().createObject("SkyEnd");
  // For a sky 18 wide the trigger is centred at x 11.5 and covers 11 to 12. Its height is the
  // sky's plus 2, one unit beyond each end.
  const float x = sky.width / 2 + 2.5f;
  o.transform().setPosition({x, (sky.bottom + sky.top) / 2, 0});
  auto& trigger = o.addComponent<platform::BoxCollider2D>();
  trigger.setSize({1, sky.top - sky.bottom + 2});
  trigger.setTrigger(true);
  o.addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
  o.addComponent<DestroyCloudsScript>();
  return o;
}

// Makes the template that a stream copies, with a collider at 80% of the picture's size. Its y
// stays 0 because the height range is given to the stream instead.
GameObject& movingTemplate(platform::World& world, const char* name, const char* tag, const char* sprite,
                           Vec2 size, float x, int order) {
  GameObject& t = world.createTemplate(name);
  t.tag = tag;
  t.transform().setPosition({x, 0, 0});
  drawn(t, sprite, size, order);
  t.addComponent<platform::BoxCollider2D>().setSize(size * 0.8f);
  return t;
}

void clouds(rooms::RoomBuilder& room, const SkyDef& sky, GameObject& end) {
  platform::World& world = room.world();
  auto& stream = room.camera().addComponent<CloudAnimation>();
  // Each kind starts with its right edge on the sky's left edge, so it comes in from out of sight:
  // a cloud 2.6 wide in a sky 18 wide starts at x -10.3.
  for (const CloudKind& k : kCloudKinds)
    stream.cloudsToInstantiate.emplace_back(
        movingTemplate(world, k.name, tags::cloud, k.sprite, k.size, -sky.width / 2 - k.size.x / 2, kClouds));
  // Equal limits make the pause between clouds constant, unlike the cars' pause, which has a
  // range.
  stream.minDelay = stream.maxDelay = kCloudPause;
  stream.minY = sky.cloudsMinY;
  stream.maxY = sky.cloudsMaxY;
  stream.box = end;
  stream.speed = kCloudSpeed;
}

// Every length of the road, car and tyres is multiplied by carScale, so a far road keeps its
// proportions. A new measure added here needs the same factor.
void cars(rooms::RoomBuilder& room, const SkyDef& sky, GameObject& end) {
  platform::World& world = room.world();
  const float scale = sky.carScale;
  GameObject& road = world.createObject("Road");
  road.transform().setPosition({0, sky.roadY, 0});
  drawn(road, "outdoor/road", {sky.width, 0.9f * scale}, kRoad);

  auto& stream = room.camera().addComponent<CarSpawnerScript>();
  const platform::AudioClipRef engine = world.audio().clip("car_engine");
  for (const CarKind& k : kCarKinds) {
    const Vec2 size = k.size * scale;
    GameObject& car =
        movingTemplate(world, k.name, tags::car, k.sprite, size, -sky.width / 2 - size.x / 2, sky.carOrder);
    auto& sound = car.addComponent<platform::AudioSource>();
    sound.setClip(engine);
    sound.setLoop(true);
    sound.setPlayOnAwake(false);
    // The sign mirrors the tyre's x offset, giving -0.66 for the back and 0.66 for the front at
    // scale 1; both share the same y. They are drawn one order above the car's body.
    for (const float side : {-1.0f, 1.0f}) {
      GameObject& tyre = world.createObject(side < 0 ? "BackTyre" : "FrontTyre", &car.transform());
      tyre.tag = tags::tyre;
      tyre.transform().setLocalPosition({side * k.tyres.x * scale, k.tyres.y * scale, 0});
      drawn(tyre, "outdoor/tyre", {k.tyreSize * scale, k.tyreSize * scale}, sky.carOrder + 1);
      auto& body = tyre.addComponent<platform::Rigidbody2D>();
      // Kinematic, so gravity does not pull the tyre away from the car it hangs on.
      body.setBodyType(platform::RigidbodyType2D::Kinematic);
    }
    stream.carsToInstantiate.emplace_back(car);
  }
  // The cars ride with their tyres just below the road's middle line.
  const CarKind& k = kCarKinds.front();
  // Works back from the tyre's lowest point to the car's centre. At scale 1 that point is 0.38 +
  // 0.25 = 0.63 below the centre, so with roadY -4.55 the car rides at -4.02 and its tyres touch
  // -4.65, 0.1 under the middle line. Equal limits keep all cars at this one height.
  stream.minY = stream.maxY = sky.roadY - 0.1f * scale - (k.tyres.y - k.tyreSize / 2) * scale;
  stream.minDelay = kCarMinPause;
  stream.maxDelay = kCarMaxPause;
  stream.box = end;
  stream.speed = kCarSpeed;
  stream.tyreSpeed = kTyreSpeed;
}

}  // namespace

// The end object is made before the streams because each of them stores it as its box.
void addSky(rooms::RoomBuilder& room, const SkyDef& sky) {
  dayAndNight(room, sky);
  GameObject& end = pathEnd(room, sky);
  clouds(room, sky, end);
  cars(room, sky, end);
}

}  // namespace outdoor
