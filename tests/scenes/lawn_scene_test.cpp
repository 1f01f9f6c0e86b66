// The lawn as shipped: a room whose garden, fish tank and cat's bowl are wired as the play world
// expects, and whose work stands still under the settings panel.
#include <gtest/gtest.h>

#include "activities/aquarium_handler.h"
#include "activities/car_spawner_script.h"
#include "activities/cat_food.h"
#include "activities/cloud_animation.h"
#include "activities/plant_pot.h"
#include "activities/seed_bag_collision_script.h"
#include "activities/soil_handler.h"
#include "activities/water_pot.h"
#include "core/enable_disable_items.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "shell/ui_tap.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {

class LawnScene : public RoomScene {
 protected:
  LawnScene() { load("6-Lawn"); }
  bool onTheFloor(Vec2 at) {
    for (Collider2D* c : tw->physics2d().overlapCircleAll(at, 0.1f))
      if (c->gameObject().tag == "Ground") return true;
    return false;
  }
};

}  // namespace

TEST_F(LawnScene, IsWiredWithItsGardenAndPetsAndEveryCarriedThingFrozenWithTheRoom) {
  for (const std::string& line : tw.logLines()) ADD_FAILURE() << "logged while starting: " << line;
  EnableDisableItems* suspension = EnableDisableItems::instance.get();
  ASSERT_NE(suspension, nullptr);
  EXPECT_EQ(starts.size(), 8u);
  EXPECT_EQ(suspension->dragObject.size(), starts.size());
  for (const StartPlace& s : starts) {
    EXPECT_EQ(restingPlace(tw, s), "start") << s.name;
    auto* body = s.item->gameObject().getComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr) << s.name << " meets no receiver";
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic) << s.name;
  }
  for (const char* bag : {"1", "2", "3", "4", "5"})
    EXPECT_NE(tw->find(bag)->getComponent<SeedBagCollisionScript>(), nullptr) << bag;
  EXPECT_NE(tw->find("WaterBucket")->getComponent<WaterPot>(), nullptr);
  const auto pots = tw->findAllWithTag("flowerPot");
  ASSERT_EQ(pots.size(), 3u);
  for (GameObject* pot : pots) {
    EXPECT_NE(pot->getComponent<PlantPot>(), nullptr) << pot->name;
    for (int f = 0; f < PlantPot::kFlowers; ++f)
      EXPECT_EQ(pot->transform().child(f)->localScale(), Vec3(0, 0, 0)) << pot->name << " " << f;
  }
  EXPECT_NE(tw->find("Soil")->getComponent<SoilHandler>(), nullptr);
  EXPECT_NE(tw->find("Aquarium")->getComponent<aquarium_handler>(), nullptr);
  EXPECT_NE(tw->find("Bowl")->getComponent<cat_food>(), nullptr);
  // Where the receivers send things home is lawn a child can reach.
  EXPECT_TRUE(onTheFloor({6.75f, -1.8f}));
  EXPECT_TRUE(onTheFloor({6.56f, -3.5f}));
}

// The settings panel stops game time: a bag on its way over the bowl waits in the air while the
// panel is open, and finishes once it is closed.
TEST_F(LawnScene, UnderTheSettingsPanelABagAtWorkStandsStill) {
  const StartPlace& food = find("CatFood");
  look(food.position.x);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, food.position), pixelOf(tw, tw->find("Bowl")->transform().position()), 12, 0.6);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_EQ(tw.logLines().back(), "Collided With Bowl");
  tapUi(tw, "SettingsButton");
  tw.seconds(0.5);
  const Transform& bag = food.item->transform();
  const Vec3 at = bag.position();
  const float tilt = bag.eulerAngles().z;
  tw.seconds(4);
  EXPECT_EQ(bag.position(), at);
  EXPECT_EQ(bag.eulerAngles().z, tilt);
  tapUi(tw, "CloseButton");
  tw.seconds(5);
  EXPECT_EQ(bag.position(), Vec3(6.75f, -1.8f, 0));
  EXPECT_EQ(restingPlace(tw, food), "ground");
}

// The sky's cars drive along the lane at the far edge, clear of everything a child carries and
// behind the furniture they pass; a car or a cloud that is over or behind a thing never takes the
// finger from it.
TEST_F(LawnScene, CarsAndCloudsPassWithoutTakingAFingerFromTheGarden) {
  auto& cars = *tw->find("Main Camera")->getComponent<CarSpawnerScript>();
  auto& clouds = *tw->find("Main Camera")->getComponent<CloudAnimation>();
  ASSERT_FALSE(cars.car.empty());
  ASSERT_FALSE(clouds.clouds.empty());
  const Bounds lane = cars.car[0]->getComponent<SpriteRenderer>()->bounds();
  const Bounds road = tw->find("Road")->getComponent<SpriteRenderer>()->bounds();
  for (int i = 0; i < 2; ++i) {
    const float wheel =
        cars.car[0]->transform().child(i)->gameObject().getComponent<SpriteRenderer>()->bounds().min().y;
    EXPECT_GT(wheel, road.min().y) << "the small cars' tyres run on the narrow road";
    EXPECT_LT(wheel, road.center.y);
  }
  for (const StartPlace& s : starts)
    EXPECT_FALSE(s.item->gameObject().getComponent<SpriteRenderer>()->bounds().intersects2D(lane))
        << s.name << " stands on the cars' lane";
  for (const char* thing : {"AquariumStand", "FlowerPot1", "Soil", "GateToFront", "HouseBack"})
    EXPECT_LT(cars.car[0]->getComponent<SpriteRenderer>()->sortingOrder,
              tw->find(thing)->getComponent<SpriteRenderer>()->sortingOrder)
        << "cars pass behind " << thing;

  struct Case {
    const char* thing;
    bool byCar;
  };
  for (const Case c :
       {Case{"3", true}, Case{"3", false}, Case{"WaterBucket", true}, Case{"WaterBucket", false}}) {
    SCOPED_TRACE(std::string(c.thing) + (c.byCar ? " under a car" : " under a cloud"));
    const StartPlace& thing = find(c.thing);
    look(thing.position.x);
    tw.frames(1);
    GameObject& passer = c.byCar ? *cars.car.back() : *clouds.clouds.back();
    passer.transform().setPosition(thing.position);
    bool overlaps = false;
    for (Collider2D* hit : tw->physics2d().overlapCircleAll(thing.position, 0.1f))
      overlaps |= &hit->gameObject() == &passer;
    ASSERT_TRUE(overlaps) << "the passer lies under the finger";
    tw->input().touchDown(0, pixelOf(tw, thing.position));
    tw.frames(1);
    EXPECT_EQ(ItemMover::selectedItem.get(), &thing.item->gameObject());
    tw->input().touchUp(0);
    tw.seconds(1.5);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  }
}
