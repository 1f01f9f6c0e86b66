// The flower pots: a seed bag sows a pot, the watering can waters it, and the flower the bag's
// name picks grows (PlantPot, SeedBagCollisionScript, WaterPot).
#include "activities/plant_pot.h"

#include <gtest/gtest.h>

#include "activities/garden_fixture.h"
#include "activities/seed_bag_collision_script.h"
#include "activities/water_pot.h"
#include "platform/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr Vec2 kPotAt[]{{-5, 0}, {0, 0}, {5, 0}};

// Three pots in a row, a watering can on the floor at (7, -3.5), and seed bags to order.
struct PotRow : Garden {
  explicit PotRow(int flowers = PlantPot::kFlowers) {
    auto batch = room.batch();
    for (int p = 0; p < 3; ++p) {
      GameObject& o = tw->createObject("Pot" + std::to_string(p + 1));
      o.tag = "flowerPot";
      o.transform().setPosition({kPotAt[p], 0});
      o.addComponent<BoxCollider2D>().setSize({1.6f, 1.6f});
      auto& pot = o.addComponent<PlantPot>();
      for (int f = 0; f < flowers; ++f)
        child(o, "Flower" + std::to_string(f + 1), {0, 1.4f, 0}).transform().setLocalScale({0, 0, 0});
      GameObject& sparkle = tw->createObject("Sparkle" + std::to_string(p + 1));
      pot.EndPS = sparkle.addComponent<ParticleSystem>();
      pot.EndPS->playOnAwake = false;
      pots.push_back(&pot);
    }
    can = &thing("Can", {7, -3.5f});
    stream = &particles(can->gameObject(), "Water");
    water = &can->gameObject().addComponent<WaterPot>();
    water->WaterPS = *stream;
    hint = &can->gameObject().addComponent<Animator>();
    hint->setEnabled(false);
    seed = &tw->createTemplate("Seed");
    seed->addComponent<CircleCollider2D>().setRadius(0.1f);
    seed->addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
  }
  Interactable& bag(const std::string& name, Vec2 at, bool withTemplate = true) {
    auto batch = room.batch();
    Interactable& b = thing(name, at, "seedBag");
    child(b.gameObject(), "Mouth", {0, 0.75f, 0});
    auto& script = b.gameObject().addComponent<SeedBagCollisionScript>();
    if (withTemplate) script.SeedTemplate = *seed;
    script.WaterPot = can->gameObject();
    return b;
  }
  float scaleOf(int pot, int flower) const { return pots[pot]->transform().child(flower)->localScale().x; }

  std::vector<PlantPot*> pots;
  Interactable* can = nullptr;
  ParticleSystem* stream = nullptr;
  WaterPot* water = nullptr;
  Animator* hint = nullptr;
  GameObject* seed = nullptr;
};

}  // namespace

// Every seed number in every pot: the bag sows the pot and goes home, the can waters it and goes
// home, and the flower the number names grows while the others stay hidden; a number with no
// flower grows nothing and says so.
TEST(PlantPot, EachSeedNumberGrowsItsFlowerInEveryPot) {
  for (const char* name : {"1", "2", "3", "4", "5", "6"}) {
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(testing::Message() << "bag " << name << ", pot " << p + 1);
      PotRow row;
      Interactable& bag = row.bag(name, {kPotAt[p].x, -3.5f});
      row.carry(bag, kPotAt[p]);
      EXPECT_FALSE(row.inTheFinger(bag)) << "the pot takes the bag out of the finger";
      EXPECT_EQ(row.logged("collided"), 1);
      EXPECT_TRUE(row.pots[p]->isSeedIn);
      EXPECT_EQ(row.pots[p]->seedBag.get(), &bag.gameObject());
      ASSERT_EQ(bag.transform().child(0)->childCount(), 1u) << "a seed is made at the bag's mouth";
      row.room.release();
      row.tw.seconds(0.55);
      EXPECT_NEAR(glm::distance(bag.transform().position(), Vec3(kPotAt[p].x + 0.8f, kPotAt[p].y + 1.35f, 0)),
                  0, 1e-4);
      row.tw.seconds(0.55);
      EXPECT_NEAR(bag.transform().eulerAngles().z, 120, 1e-3);
      row.tw.seconds(1.7);
      EXPECT_EQ(bag.transform().position(), Vec3(kPotAt[p].x, -3.5f, 0)) << "the bag is home";
      EXPECT_NEAR(bag.transform().eulerAngles().z, 0, 1e-3);
      EXPECT_TRUE(bag.isAllowToDrag);
      EXPECT_EQ(bag.transform().child(0)->childCount(), 0u) << "the seed is gone";
      EXPECT_TRUE(row.hint->enabled()) << "the can is shown";

      row.carry(*row.can, kPotAt[p]);
      EXPECT_FALSE(row.inTheFinger(*row.can));
      EXPECT_TRUE(row.pots[p]->isWaterIn);
      row.room.release();
      row.tw.seconds(1.1);
      EXPECT_NEAR(row.can->transform().eulerAngles().z, 80, 1e-3);
      EXPECT_TRUE(row.stream->isEmitting());
      row.tw.seconds(1.6);
      EXPECT_FALSE(row.stream->isEmitting());
      row.tw.seconds(2);
      EXPECT_EQ(row.can->transform().position(), Vec3(7, -3.5f, 0)) << "the can is home";
      EXPECT_NEAR(row.can->transform().eulerAngles().z, 0, 1e-3);
      row.tw.seconds(1.1);
      const int grown = PlantPot::FlowerOf(name);
      for (int f = 0; f < PlantPot::kFlowers; ++f)
        EXPECT_EQ(row.scaleOf(p, f), f == grown ? 1.0f : 0.0f) << f;
      if (grown >= 0) {
        EXPECT_TRUE(row.pots[p]->EndPS->isPlaying());
        EXPECT_EQ(row.pots[p]->EndPS->transform().position(),
                  row.pots[p]->transform().child(grown)->position());
      } else {
        EXPECT_FALSE(row.pots[p]->EndPS->isPlaying());
        EXPECT_EQ(
            row.logged("PlantPot on 'Pot" + std::to_string(p + 1) + "': a seed from '6' grows no flower"), 1);
      }
      for (int other = 0; other < 3; ++other)
        EXPECT_EQ(row.pots[other]->isSeedIn || row.pots[other]->isWaterIn, other == p) << other;
    }
  }
}

// What the can and the bags refuse: a can carried to an unsown pot or to a watered one, a bag to a
// sown pot, and a bag that is not in the finger (held by something, or lying loose while another
// thing is carried) only says "collided".
TEST(PlantPot, OnlyACarriedBagSowsAndAPotIsSownAndWateredOnce) {
  PotRow row;
  row.carry(*row.can, kPotAt[0]);
  EXPECT_TRUE(row.inTheFinger(*row.can)) << "an unsown pot is not watered";
  EXPECT_EQ(row.logged("collided"), 0);
  row.room.release();
  row.tw.seconds(1);

  GameObject& holder = row.tw->createObject("Holder");
  holder.transform().setPosition(Vec3(-8, 3, 0));
  Interactable& held = row.bag("1", {-8, 3});
  held.transform().setParent(&holder.transform());
  row.tw.frames(1);
  holder.transform().setPosition(Vec3(kPotAt[0], 0));
  row.tw.frames(2);
  EXPECT_EQ(row.logged("collided"), 1);
  EXPECT_FALSE(row.pots[0]->isSeedIn);

  Interactable& loose = row.bag("2", {-8, -3.5f});
  Interactable& other = row.thing("Ball", {3, -3.5f});
  row.carry(other, {3, -2});
  loose.transform().setPosition(Vec3(kPotAt[1], 0));
  row.tw.frames(2);
  EXPECT_EQ(row.logged("collided"), 2);
  EXPECT_FALSE(row.pots[1]->isSeedIn) << "a loose bag does not sow while something else is carried";
  row.room.release();
  row.tw.seconds(1);

  Interactable& sower = row.bag("3", {kPotAt[2].x, -3.5f});
  row.bring(sower, kPotAt[2]);
  row.tw.seconds(3);
  Interactable& again = row.bag("4", {kPotAt[2].x - 1, -3.5f});
  row.carry(again, kPotAt[2]);
  EXPECT_TRUE(row.inTheFinger(again)) << "a sown pot takes no second seed";
  EXPECT_EQ(row.pots[2]->seedBag.get(), &sower.gameObject());
  row.room.release();
  row.tw.seconds(1);
  row.bring(*row.can, kPotAt[2]);
  row.tw.seconds(6);
  EXPECT_EQ(row.scaleOf(2, 2), 1);
  row.carry(*row.can, kPotAt[2]);
  EXPECT_TRUE(row.inTheFinger(*row.can)) << "a watered pot is not watered again";
  row.room.release();
}

// A pot with fewer than five flowers, a bag without a mouth or a seed to make, and a "flowerPot"
// without a PlantPot: one error line each (the pots and bags when the scene starts, the bare pot
// when a bag meets it), and nothing breaks.
TEST(PlantPot, WhatTheSceneForgotIsOneLineAndIsLeftOut) {
  PotRow row(3);
  Interactable& noSeed = row.bag("1", {kPotAt[0].x, -3.5f}, false);
  Interactable& noMouth = row.thing("2", {kPotAt[1].x, -3.5f}, "seedBag");
  auto& script = noMouth.gameObject().addComponent<SeedBagCollisionScript>();
  script.SeedTemplate = *row.seed;
  GameObject& bare = row.tw->createObject("BarePot");
  bare.tag = "flowerPot";
  bare.transform().setPosition(Vec3(-8, -0.5f, 0));
  bare.addComponent<BoxCollider2D>();
  row.tw.frames(1);
  for (int p = 1; p <= 3; ++p)
    EXPECT_EQ(row.logged("error: PlantPot on 'Pot" + std::to_string(p) +
                         "': it has 3 of its 5 flowers; it is left out"),
              1);
  EXPECT_EQ(row.logged("error: SeedBagCollisionScript on '1': it has no seed template; it is left out"), 1);
  EXPECT_EQ(
      row.logged(
          "error: SeedBagCollisionScript on '2': it has no first child to make the seed at; it is left out"),
      1);
  row.carry(noSeed, kPotAt[0]);
  EXPECT_TRUE(row.inTheFinger(noSeed));
  EXPECT_FALSE(row.pots[0]->isSeedIn);
  row.room.release();
  row.tw.seconds(1);

  Interactable& good = row.bag("5", {-8, -3.5f});
  row.carry(good, {-8, -0.5f});
  EXPECT_EQ(
      row.logged(
          "error: SeedBagCollisionScript on 'BarePot': a \"flowerPot\" with no PlantPot; it is left out"),
      1);
  EXPECT_TRUE(row.inTheFinger(good));
  row.room.release();
  row.tw.seconds(1);
  // A bag "5" in a pot of three flowers grows nothing, and says so.
  row.bring(good, kPotAt[2]);
  row.tw.seconds(3);
  row.bring(*row.can, kPotAt[2]);
  row.tw.seconds(6);
  EXPECT_EQ(row.logged("PlantPot on 'Pot3': a seed from '5' grows no flower"), 1);
}

// While a pop-up holds the room the bag and the can stand still wherever they are in their work,
// and go on when it is lifted.
TEST(PlantPot, SowingAndWateringStandStillWhileTheRoomIsFrozen) {
  PotRow row;
  Interactable& bag = row.bag("2", {kPotAt[1].x, -3.5f});
  row.bring(bag, kPotAt[1]);
  row.tw.seconds(0.7);
  row.suspension->DisableInteractiveItems();
  const Vec3 at = bag.transform().position();
  const float tilt = bag.transform().eulerAngles().z;
  row.tw.seconds(5);
  EXPECT_EQ(bag.transform().position(), at);
  EXPECT_EQ(bag.transform().eulerAngles().z, tilt);
  EXPECT_EQ(bag.transform().child(0)->childCount(), 1u) << "the seed is still in the bag";
  row.suspension->EnableInteractiveItems();
  row.tw.seconds(3);
  EXPECT_EQ(bag.transform().position(), Vec3(kPotAt[1].x, -3.5f, 0));

  row.bring(*row.can, kPotAt[1]);
  row.tw.seconds(1.5);
  row.suspension->DisableInteractiveItems();
  row.tw.seconds(6);
  EXPECT_TRUE(row.stream->isEmitting()) << "the can is still pouring";
  EXPECT_EQ(row.scaleOf(1, 1), 0);
  row.suspension->EnableInteractiveItems();
  row.tw.seconds(6);
  EXPECT_EQ(row.scaleOf(1, 1), 1);
  EXPECT_EQ(row.can->transform().position(), Vec3(7, -3.5f, 0));
}
