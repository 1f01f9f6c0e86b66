// The outdoor sky as any outdoor room gets it: sized by the room's own width, heights and road.
#include "scenes/outdoor_sky.h"

#include <gtest/gtest.h>

#include "activities/car_spawner_script.h"
#include "activities/cloud_animation.h"
#include "activities/day_and_night_animation.h"
#include "core/names.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/room.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A garden two screens wide, its road higher up than the house front's.
const outdoor::SkyDef kWideSky{
    .width = 36, .cloudsMinY = 3, .cloudsMaxY = 3.5f, .roadY = -3.2f, .lampXs = {-9, 0, 9}};

const rooms::RoomDef kGarden{
    .background = {.size = {36, 10}},
    .floorPosition = {0, -4, 0},
    .floorSize = {36, 2},
    .extras = [](rooms::RoomBuilder& room) { outdoor::addSky(room, kWideSky); },
};

struct Garden {
  Garden() {
    rooms::BuildRoom(tw.world(), "Garden", kGarden);
    tw.frames(1);
  }
  GameObject& camera() { return *tw->find("Main Camera"); }
  TestWorld tw;
};

}  // namespace

TEST(OutdoorSky, FillsTheRoomsWidthAndPutsCloudsCarsAndLampsWhereTheRoomSays) {
  Garden g;
  EXPECT_EQ(g.tw->find("DaySky")->getComponent<SpriteRenderer>()->sprite.size, Vec2(36, 5 + 2.6f));
  EXPECT_EQ(g.tw->find("NightShade")->getComponent<SpriteRenderer>()->sprite.size, Vec2(36, 10));
  EXPECT_FLOAT_EQ(g.tw->find("SkyEnd")->transform().position().x, 18 + 2.5f);
  auto& clouds = *g.camera().getComponent<CloudAnimation>();
  ASSERT_EQ(clouds.cloudsToInstantiate.size(), outdoor::kCloudKinds.size());
  for (const auto& t : clouds.cloudsToInstantiate) {
    EXPECT_LT(t->transform().position().x, -18) << t->name << " starts off the sky's left edge";
    EXPECT_EQ(t->tag, tags::cloud);
  }
  ASSERT_EQ(clouds.clouds.size(), 1u);
  const float y = clouds.clouds[0]->transform().position().y;
  EXPECT_GE(y, 3);
  EXPECT_LE(y, 3.5f);

  auto& cars = *g.camera().getComponent<CarSpawnerScript>();
  ASSERT_EQ(cars.carsToInstantiate.size(), outdoor::kCarKinds.size());
  ASSERT_EQ(cars.car.size(), 1u);
  const outdoor::CarKind& kind = outdoor::kCarKinds.front();
  const float wheelsBottom = cars.car[0]->transform().position().y + kind.tyres.y - kind.tyreSize / 2;
  EXPECT_NEAR(wheelsBottom, kWideSky.roadY - 0.1f, 1e-4) << "the tyres run on the road";
  EXPECT_FLOAT_EQ(g.tw->find("Road")->transform().position().y, kWideSky.roadY);

  auto* cycle = g.tw.world().findObjectOfType<DayAndNightAnimation>();
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(cycle->lampLights.size(), 3u);
  EXPECT_EQ(cycle->dayBg.size(), 2u);    // the sky, the sun
  EXPECT_EQ(cycle->nightBg.size(), 3u);  // the sky, the shade, the moon
  EXPECT_NE(cycle->starPS.get(), nullptr);
  for (const std::string& line : g.tw.logLines()) EXPECT_FALSE(line.starts_with("error: ")) << line;
}

// Everything made goes again at the end of the path: after a long play the sky holds only what can
// be on its way across it.
TEST(OutdoorSky, WhatCrossesTheSkyLeavesAtItsEndSoNothingPilesUp) {
  Garden g;
  auto& clouds = *g.camera().getComponent<CloudAnimation>();
  auto& cars = *g.camera().getComponent<CarSpawnerScript>();
  g.tw.seconds(180);
  const float across = 36 + 2.5f + 2;  // from the left edge to the end, the widest thing's half included
  EXPECT_LE(clouds.clouds.size(), static_cast<size_t>(across / clouds.speed / clouds.minDelay) + 2);
  EXPECT_LE(cars.car.size(), static_cast<size_t>(across / cars.speed / cars.minDelay) + 2);
  int live = 0;
  g.tw->forEachObject(
      [&](GameObject& o) { live += (o.tag == tags::cloud || o.tag == tags::car) && !o.isDestroyed(); });
  EXPECT_EQ(static_cast<size_t>(live), clouds.clouds.size() + cars.car.size())
      << "every one in flight is listed";
}
