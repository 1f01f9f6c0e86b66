#include "activities/lid_handler.h"

#include <gtest/gtest.h>

#include "coin_jar_fixture.h"
#include "core/game_manager.h"
#include "world/camera_controller.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

// Up 0.1, left 0.8, down 2, each over gameSpeed: each move keeps the other axis where it is.
TEST(LidHandler, ATapLiftsTheLidOffInThreeMovesOverASecondAndAHalf) {
  CoinJar jar;
  jar.tw.frames(1);
  EXPECT_FALSE(jar.coins[0]->isAllowToDrag) << "the coins start locked";
  jar.room.tap({0, 2});
  EXPECT_FALSE(CoinJar::colliderOn(jar.lid->gameObject())) << "the lid cannot be tapped again while it lifts";
  struct Stage {
    double at;  // seconds since the tap
    float xLo, xHi, yLo, yHi;
  };
  double now = 0;
  for (const Stage& s :
       {Stage{0.25, 0, 0, 2.001f, 2.099f}, Stage{0.75, -0.799f, -0.001f, 2.1f, 2.1f},
        Stage{1.25, -0.8f, -0.8f, 0.101f, 2.099f}, Stage{1.45, -0.8f, -0.8f, 0.1f, 2.099f}}) {
    SCOPED_TRACE(s.at);
    jar.tw.seconds(s.at - now);
    now = s.at;
    const Vec3 p = jar.lid->transform().position();
    EXPECT_GE(p.x, s.xLo - 1e-4f);
    EXPECT_LE(p.x, s.xHi + 1e-4f);
    EXPECT_GE(p.y, s.yLo - 1e-4f);
    EXPECT_LE(p.y, s.yHi + 1e-4f);
    EXPECT_FALSE(GameManager::lidOff);
  }
  jar.tw.seconds(0.15);
  EXPECT_NEAR(glm::distance(jar.lid->transform().position(), Vec3(-0.8f, 0.1f, 0)), 0, 1e-4);
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_EQ(jar.lid->transform().parent(), nullptr);
  EXPECT_TRUE(CoinJar::colliderOn(jar.lid->gameObject()));
  EXPECT_TRUE(jar.lid->isAllowToDrag);
  EXPECT_TRUE(CoinJar::colliderOn(*jar.mouth));
  for (const Interactable* c : jar.coins) EXPECT_TRUE(c->isAllowToDrag);
  EXPECT_EQ(soundsStarted(jar.tw.world()),
            (std::vector<std::string>{"click@SoundManager", "lid_off@SoundManager"}));
}

// The lid's tap comes before its drag: a finger on a lid that is off, even one free to carry, only
// holds the camera.
TEST(LidHandler, TappingALidThatIsOffOnlyHoldsTheCamera) {
  CoinJar jar;
  jar.tw.frames(1);
  GameManager::lidOff = true;
  jar.lid->isAllowToDrag = true;
  jar.room.touchDown({0, 2});
  EXPECT_TRUE(CameraController::stop);
  jar.room.moveTo({3, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  jar.room.release();
  jar.tw.seconds(2);
  EXPECT_FALSE(CameraController::stop) << "let go when the finger lifts";
  EXPECT_EQ(jar.lid->transform().position(), Vec3(0, 2, 0));
  EXPECT_EQ(jar.lid->transform().parent(), jar.lidPlace->arrayOfPoints[0].get());
  EXPECT_FALSE(CoinJar::colliderOn(*jar.mouth));
  EXPECT_FALSE(jar.coins[0]->isAllowToDrag);
  EXPECT_TRUE(soundsStarted(jar.tw.world()).empty());
}

// The flag lives for the whole run: a lid built while it is set (the room left with its lid off and
// entered again) starts on its jar, and a tap lifts it.
TEST(LidHandler, ALidBuiltAfterAnotherCameOffLiftsWithATap) {
  CoinJar jar;
  jar.tw.frames(1);
  jar.room.tap({0, 2});
  jar.tw.seconds(1.6);
  ASSERT_TRUE(GameManager::lidOff);
  Interactable* again = nullptr;
  {
    auto batch = jar.room.batch();
    PlacingObjectData& place = jar.room.area("LidPlaceAgain", {-6, 2}, {2, 1}, {{0, 0}});
    again = &jar.room.item("LidAgain", {-6, 2}, 9, place.arrayOfPoints[0].get());
    again->gameObject().addComponent<LidHandler>();
  }
  jar.tw.frames(1);
  EXPECT_FALSE(GameManager::lidOff);
  jar.room.tap({-6, 2});
  jar.tw.seconds(1.6);
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_NEAR(glm::distance(again->transform().position(), Vec3(-6.8f, 0.1f, 0)), 0, 1e-4);
}

// Put back on its area the lid locks the coins in again and closes the mouth.
TEST(JarLidScript, TheLidPutBackLocksTheCoinsAndClosesTheMouth) {
  CoinJar jar;
  jar.tw.frames(1);
  jar.room.tap({0, 2});
  jar.tw.seconds(1.6);
  jar.tw->audio().recording()->clear();
  Transform& point = *jar.lidPlace->arrayOfPoints[0].get();
  jar.lid->transform().setParent(&point);
  jar.lid->transform().setLocalPosition({0, 0, 0});
  jar.lidPlace->OnObjectPlaced.raise(point);
  EXPECT_FALSE(GameManager::lidOff);
  EXPECT_FALSE(jar.lid->isAllowToDrag);
  EXPECT_FALSE(CoinJar::colliderOn(*jar.mouth));
  for (const Interactable* c : jar.coins) EXPECT_FALSE(c->isAllowToDrag);
  EXPECT_EQ(soundsStarted(jar.tw.world()), (std::vector<std::string>{"lid_on@SoundManager"}));
  // And a tap lifts it off again.
  jar.tw.frames(1);
  jar.room.tap({0, 2});
  jar.tw.seconds(1.6);
  EXPECT_TRUE(GameManager::lidOff);
}
