// The lawn's soil patch: a seed bag sows it, the water bucket waters it, the plant grows
// (SoilHandler over the shared pour-and-return routine).
#include "activities/soil_handler.h"

#include <gtest/gtest.h>

#include "activities/garden_fixture.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr Vec2 kSoil{8.4f, -2.3f};
const Vec3 kSeedPlace{8.108f, -2.1f, 0};
const Vec3 kBagHome{6.75f, -1.8f, 0};
const Vec3 kBucketHome{6.56f, -3.5f, 0};

// The patch with its sowing point and its plant (grown by a three-second animation), a bucket at
// (2, -3.5) and seed bags to order, each with its seed three levels down.
struct Patch : Garden {
  explicit Patch(bool sowingPoint = true) {
    auto batch = room.batch();
    GameObject& o = tw->createObject("Soil");
    o.transform().setPosition(Vec3(kSoil, 0));
    o.addComponent<BoxCollider2D>().setSize({2, 0.6f});
    if (sowingPoint) {
      sowing = &child(o, "SowingPoint").addComponent<BoxCollider2D>();
      sowing->setEnabled(false);
    }
    GameObject& p = child(o, "Plant");
    p.transform().setLocalScale({0, 0, 0});
    const std::vector<Keyframe> grow{{0, 0}, {3, 1}};
    auto& animator = p.addComponent<Animator>();
    animator.controller = std::make_shared<const AnimatorController>(
        AnimatorController{.clips = {std::make_shared<const AnimationClip>(AnimationClip{
                               .name = "Grow",
                               .length = 3,
                               .tracks = {{.property = "localScale.x", .keys = grow},
                                          {.property = "localScale.y", .keys = grow}}})}});
    animator.playOnEnable = "Grow";
    animator.setEnabled(false);
    soil = &o.addComponent<SoilHandler>();
    soil->plant = p;
    soil->waterShowerSound = tw->audio().clip("water_run");
    plant = &p;
    bucket = &thing("Bucket", {2, -3.5f}, "waterBucket");
    water = &particles(bucket->gameObject(), "Water");
  }
  Interactable& bag(const std::string& name, Vec2 at, bool withSeed = true) {
    auto batch = room.batch();
    Interactable& b = thing(name, at, "seedBag");
    GameObject& seeds = child(child(b.gameObject(), "Mouth", {0, 0.75f, 0}), "Seeds");
    if (withSeed) child(seeds, "Seed");
    return b;
  }
  float grown() const { return plant->transform().localScale().x; }

  SoilHandler* soil = nullptr;
  Collider2D* sowing = nullptr;
  GameObject* plant = nullptr;
  Interactable* bucket = nullptr;
  ParticleSystem* water = nullptr;
};

bool drawnOn(const GameObject& o, const std::string& layer) {
  for (auto* r : o.getComponentsInChildren<SpriteRenderer>(true))
    if (r->sortingLayerName != layer) return false;
  return true;
}

}  // namespace

TEST(SoilHandler, ABagSowsThePatchTheBucketWatersItAndThePlantGrows) {
  Patch p;
  Interactable& bag = p.bag("3", {4, -3.5f});
  const Ref<GameObject> seed(bag.transform().child(0)->child(0)->child(0)->gameObject());
  p.carry(bag, kSoil);
  EXPECT_EQ(p.logged("Collided With Soil"), 1);
  EXPECT_FALSE(p.inTheFinger(bag));
  EXPECT_EQ(p.room.mover.minScaling, 1);
  EXPECT_FALSE(bag.gameObject().getComponent<Collider2D>()->enabled());
  p.room.release();
  p.tw.seconds(0.55);
  EXPECT_NEAR(glm::distance(bag.transform().position(), Vec3(kSoil.x - 0.9f, kSoil.y + 2.4f, 0)), 0, 1e-4);
  EXPECT_TRUE(p.sowing->enabled()) << "the sowing point is live while the bag tips";
  p.tw.seconds(0.5);
  EXPECT_NEAR(bag.transform().eulerAngles().z, 360 - 130, 1e-3);
  p.tw.seconds(1.1);
  EXPECT_EQ(seed->transform().parent(), nullptr) << "the seed has left the bag";
  p.tw.seconds(1);
  EXPECT_EQ(seed->transform().position(), kSeedPlace);
  EXPECT_EQ(bag.transform().position(), kBagHome);
  EXPECT_NEAR(bag.transform().eulerAngles().z, 0, 1e-3);
  EXPECT_TRUE(p.soil->soilOccupied);
  EXPECT_FALSE(p.sowing->enabled());
  EXPECT_TRUE(bag.gameObject().getComponent<Collider2D>()->enabled());
  EXPECT_EQ(bag.gameObject().getComponent<SpriteRenderer>()->sortingOrder, 16);
  EXPECT_TRUE(drawnOn(bag.gameObject(), "Default_Layer"));
  EXPECT_TRUE(bag.isOnGround) << "dropped where it landed";
  EXPECT_EQ(p.room.mover.minScaling, 0.6f);

  p.carry(*p.bucket, kSoil);
  EXPECT_FALSE(p.inTheFinger(*p.bucket));
  EXPECT_EQ(p.logged("Collided With Soil"), 1) << "the bucket is not named";
  p.room.release();
  p.tw.seconds(1.1);
  EXPECT_NEAR(glm::distance(p.bucket->transform().position(), Vec3(kSoil.x - 0.8f, kSoil.y + 1.4f, 0)), 0,
              1e-4);
  EXPECT_TRUE(p.water->isEmitting());
  p.tw.seconds(1.5);
  ASSERT_NE(p.room.sounds.loopSource.get(), nullptr);
  EXPECT_TRUE(p.room.sounds.loopSource->isPlaying()) << "the shower sound";
  p.tw.seconds(2);
  EXPECT_FALSE(p.room.sounds.loopSource->isPlaying());
  EXPECT_FALSE(p.water->isEmitting());
  EXPECT_EQ(p.grown(), 0);
  p.tw.seconds(2.5);
  EXPECT_EQ(p.bucket->transform().position(), kBucketHome);
  EXPECT_TRUE(p.soil->cultivatingSoil);
  p.tw.frames(1);
  EXPECT_EQ(seed.get(), nullptr) << "the seed is watered away";
  EXPECT_TRUE(p.bucket->gameObject().getComponent<Collider2D>()->enabled());
  p.tw.seconds(3.1);
  EXPECT_EQ(p.grown(), 1);
}

// The patch takes one seed and one watering: a bucket with no seed to water stays in the finger,
// a second bag only says it met the patch, and a bag or the bucket carried here while another one
// is still at work stays in the finger.
TEST(SoilHandler, APatchIsSownOnceAndWateredOnceAndOneThingAtATime) {
  Patch p;
  p.carry(*p.bucket, kSoil);
  EXPECT_TRUE(p.inTheFinger(*p.bucket)) << "no seed to water";
  p.room.release();
  p.tw.seconds(1);

  Interactable& first = p.bag("1", {4, -3.5f});
  Interactable& second = p.bag("2", {-2, -3.5f});
  p.bring(first, kSoil);
  p.tw.seconds(0.3);
  p.carry(second, kSoil);
  EXPECT_TRUE(p.inTheFinger(second)) << "the first bag is still at work";
  p.room.moveTo({-2, -3.5f});
  p.room.release();
  p.tw.seconds(0.1);
  p.carry(*p.bucket, kSoil);
  EXPECT_TRUE(p.inTheFinger(*p.bucket)) << "the seed has not fallen yet";
  p.room.moveTo({2, -3.5f});
  p.room.release();
  p.tw.seconds(4);
  EXPECT_TRUE(p.soil->soilOccupied);
  EXPECT_FALSE(p.soil->cultivatingSoil);

  p.tw.clearLog();
  p.carry(second, kSoil);
  EXPECT_TRUE(p.inTheFinger(second));
  EXPECT_EQ(p.tw.logLines(), std::vector<std::string>{"Collided With Soil"});
  p.room.moveTo({-2, -3.5f});
  p.room.release();
  p.tw.seconds(1);
  p.bring(*p.bucket, kSoil);
  p.tw.seconds(7);
  EXPECT_TRUE(p.soil->cultivatingSoil);
  p.carry(*p.bucket, kSoil);
  EXPECT_TRUE(p.inTheFinger(*p.bucket)) << "watered once";
  p.room.release();
}

// The patch and the plant stand still while a pop-up holds the room.
TEST(SoilHandler, ThePlantStandsStillWhileTheRoomIsFrozen) {
  Patch p;
  p.bring(p.bag("1", {4, -3.5f}), kSoil);
  p.tw.seconds(4);
  p.bring(*p.bucket, kSoil);
  p.tw.seconds(3);
  p.suspension->DisableInteractiveItems();
  const Vec3 at = p.bucket->transform().position();
  p.tw.seconds(5);
  EXPECT_EQ(p.bucket->transform().position(), at);
  EXPECT_FALSE(p.soil->cultivatingSoil);
  p.suspension->EnableInteractiveItems();
  p.tw.seconds(4.5);
  EXPECT_TRUE(p.soil->cultivatingSoil);
  p.suspension->DisableInteractiveItems();
  p.tw.frames(1);  // the plant is held from the frame after the freeze
  const float size = p.grown();
  p.tw.seconds(2);
  EXPECT_EQ(p.grown(), size);
  p.suspension->EnableInteractiveItems();
  p.tw.seconds(4);
  EXPECT_EQ(p.grown(), 1);
}

// A patch without its sowing point, a bag holding no seed and a bucket with nothing to water with:
// one error line each when the scene starts, and they are left out.
TEST(SoilHandler, WhatTheSceneForgotIsOneLineAndIsLeftOut) {
  {
    Patch p(false);
    p.tw.frames(1);
    EXPECT_EQ(
        p.logged(
            "error: SoilHandler on 'Soil': its first child has no 2D collider to sow on; it is left out"),
        1);
    Interactable& bag = p.bag("1", {4, -3.5f});
    p.carry(bag, kSoil);
    EXPECT_TRUE(p.inTheFinger(bag));
    p.room.release();
  }
  Patch p;
  Interactable& empty = p.bag("2", {4, -3.5f}, false);
  p.thing("DryBucket", {0, -3.5f}, "waterBucket");
  p.tw.frames(1);
  EXPECT_EQ(
      p.logged(
          "error: SoilHandler on '2': it holds no seed three levels down its first child; it is left out"),
      1);
  EXPECT_EQ(
      p.logged("error: SoilHandler on 'DryBucket': it has no particle effect to water with; it is left out"),
      1);
  p.carry(empty, kSoil);
  EXPECT_TRUE(p.inTheFinger(empty));
  EXPECT_FALSE(p.soil->soilOccupied);
  p.room.release();
}
