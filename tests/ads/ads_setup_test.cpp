/*
 * Creates the ad objects as the game ships them and checks the state they reach. The first test
 * lets them start and inspects banners, the native panel, the log and the recorded calls. The
 * second creates them twice with a scene load between and checks that the first pair stays the
 * only one.
 */
#include "ads/ads_setup.h"

#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/main_network.h"
#include "platform/ads/secondary_network.h"

using platform::ads::NetworkKind;

namespace {

TEST(AdsSetup, TheShippedObjectsFollowTheFamilyRules) {
  testing_support::AdFixture f;
  AdObjects made = CreateAdObjects(f.tw.world());
  // Far longer than the 0.1 s answers, so a full-screen ad shown at launch would have been
  // recorded by now.
  f.tw.seconds(6);
  MobAdsNetwork& m = *made.mediator;
  EXPECT_TRUE(m.initialized);
  EXPECT_FALSE(m.appOpenAdUsed);
  EXPECT_FALSE(m.customBannerUsed);
  EXPECT_FALSE(m.PackageName.empty());
  for (const auto& line : f.tw.logLines()) EXPECT_FALSE(line.starts_with("error: ")) << line;
  // One placement on screen: the top banner; the native panel's canvas is off; no ad at launch.
  EXPECT_EQ(f.ads.main().visibleBanners().size(), 1u);
  EXPECT_FALSE(f.ads.secondary().bannerVisible());
  ASSERT_TRUE(m.nativeAdCanvas);
  EXPECT_FALSE(m.nativeAdCanvas->enabled());
  ASSERT_TRUE(m.adNativePanel);
  EXPECT_FALSE(m.adNativePanel->activeSelf());
  for (const auto* part : {&m.adIcon, &m.adChoices}) EXPECT_TRUE(*part);
  for (const auto* part : {&m.adHeadline, &m.adCallToAction, &m.adAdvertiser}) EXPECT_TRUE(*part);
  EXPECT_FALSE(f.ads.presenter().showing());
  EXPECT_EQ(f.calls(NetworkKind::Main, "show"), 0);
  EXPECT_EQ(f.calls(NetworkKind::Secondary, "show"), 0);
  // The secondary network is started with its shipped identifier.
  EXPECT_FALSE(f.ads.secondary().gameId().empty());
  EXPECT_TRUE(f.tw.logged("Quillo Ads initialization complete."));
}

TEST(AdsSetup, MadeOnEveryVisitTheFirstObjectsStayThroughSceneLoads) {
  testing_support::AdFixture f;
  AdObjects first = CreateAdObjects(f.tw.world());
  f.tw.seconds(1);
  ASSERT_TRUE(f.tw->loadSceneNow("Sandbox"));
  CreateAdObjects(f.tw.world());
  f.tw.seconds(1);
  EXPECT_EQ(MobAdsNetwork::instance, first.mediator);
  EXPECT_EQ(QuilloAdsManager::instance, first.secondary);
  EXPECT_EQ(f.tw->findObjectsOfType<MobAdsNetwork>(true).size(), 1u);
  EXPECT_EQ(f.tw->findObjectsOfType<QuilloAdsManager>(true).size(), 1u);
  // One initialise call each shows that the second pair of managers did not start the networks
  // again.
  EXPECT_EQ(f.calls(NetworkKind::Main, "initialize"), 1);
  EXPECT_EQ(f.calls(NetworkKind::Secondary, "initialize"), 1);
}

}  // namespace
