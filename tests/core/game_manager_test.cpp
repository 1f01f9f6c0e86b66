/*
 * Checks when a scene change arms an interstitial and what a new world does to GameManager's
 * static fields. The two arming tests switch the full-screen ad pacing off, so that reachability
 * and the scene counter alone decide the outcome. The flag and the counter are static and outlive
 * a GameManager object, which is why every test builds a TestWorld before reading them.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include "platform/app_services.h"
#include "support/test_world.h"

using platform::Reachability;

TEST(GameManager, EveryChangeArmsAnInterstitialOnlyWhileOnline) {
  testing_support::TestWorld tw{testing_support::AdPacing::Off};
  GameManager& gm = tw->createObject("GameManager").addComponent<GameManager>();
  EXPECT_EQ(GameManager::instance.get(), &gm);
  tw->app().setReachability(Reachability::NotReachable);
  gm.ShowAdsOnScene();
  gm.ShowAdsOnScene();
  EXPECT_FALSE(GameManager::showAds);
  tw->app().setReachability(Reachability::ViaCarrierData);
  gm.ShowAdsOnScene();
  EXPECT_TRUE(GameManager::showAds);
  EXPECT_EQ(GameManager::sceneCounter, 0);
}

TEST(GameManager, PacingCountsUpToMaxSceneCounter) {
  testing_support::TestWorld tw{testing_support::AdPacing::Off};
  GameManager& gm = tw->createObject("GameManager").addComponent<GameManager>();
  GameManager::maxSceneCounter = 2;
  // With a maximum of 2, the first two calls only count up to 2; the third finds the maximum
  // reached, arms the ad and puts the counter back to 0.
  gm.ShowAdsOnScene();
  gm.ShowAdsOnScene();
  EXPECT_FALSE(GameManager::showAds);
  EXPECT_EQ(GameManager::sceneCounter, 2);
  gm.ShowAdsOnScene();
  EXPECT_TRUE(GameManager::showAds);
  EXPECT_EQ(GameManager::sceneCounter, 0);
}

TEST(GameManager, StaticsStartFromDefaultsInEachRun) {
  // These values are set before the world exists, so the defaults read below can only come from
  // building it.
  GameManager::gameSpeed = 3;
  GameManager::currentSceneToReturnTo = "2-Kitchen";
  testing_support::TestWorld tw;
  EXPECT_FLOAT_EQ(GameManager::gameSpeed, 0.5f);
  EXPECT_TRUE(GameManager::currentSceneToReturnTo.empty());
  EXPECT_FLOAT_EQ(GameManager::cameraAspect, 4.0f / 3.0f);
  EXPECT_EQ(GameManager::sortingOrder, 16);
  EXPECT_FALSE(GameManager::instance);
}
