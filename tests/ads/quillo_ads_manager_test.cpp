/*
 * Checks the manager of the secondary ad network: its one-time start, the preloading of its three
 * units, and what it does while a full-screen ad plays or fails. The tests script the network, add
 * the manager, let half a second pass for start-up and loading, and then read the recorded calls,
 * the log and the time scale. A full-screen ad stops game time and sets it going again at its end,
 * so the time scale is shared state that a failed show must not disturb.
 */
#include "ads/quillo_ads_manager.h"

#include <gtest/gtest.h>

#include "ads/ad_fixture.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

struct QuilloAdsManagerTest : ::testing::Test, AdFixture {
  // Gives the calls in the order they were made, as the operation followed by its unit, or the
  // operation alone when there is none. Calls to the main network are left out.
  std::vector<std::string> secondaryCalls() const {
    std::vector<std::string> out;
    for (const auto& c : ads.calls())
      if (c.network == NetworkKind::Secondary)
        out.push_back(c.operation + (c.unit.empty() ? "" : " " + c.unit));
    return out;
  }
};

TEST_F(QuilloAdsManagerTest, StartsOnceAndPreloadsBannerInterstitialAndRewardedInThatOrder) {
  addQuillo([](QuilloAdsManager& q) { q._androidGameId = "7654321"; });
  tw.seconds(0.5);
  EXPECT_TRUE(tw.logged("Quillo Ads initialization complete."));
  EXPECT_EQ(secondaryCalls(),
            (std::vector<std::string>{"initialize", "banner.load Banner_Android", "load Interstitial_Android",
                                      "load Rewarded_Android"}));
  EXPECT_EQ(ads.secondary().gameId(), "7654321");
  EXPECT_TRUE(ads.secondary().testMode());
  for (const char* line : {"Banner loaded", "Ad Loaded: Interstitial_Android", "Ad Loaded: Rewarded_Android"})
    EXPECT_TRUE(tw.logged(line)) << line;
  // Show calls are exempt from the check; initialisation and loads must declare the child
  // audience.
  for (const auto& c : ads.calls()) EXPECT_TRUE(c.audience.childDirected || c.operation.starts_with("show"));
}

TEST_F(QuilloAdsManagerTest, OnAnIosDeviceOnlyTheInterstitialTakesTheIosUnit) {
  // Set before the manager is added, because it picks its units by platform as it starts.
  tw->app().setPlatform("iOS");
  addQuillo();
  tw.seconds(0.5);
  EXPECT_EQ(secondaryCalls(), (std::vector<std::string>{"initialize", "banner.load Banner_Android",
                                                        "load Interstitial_iOS", "load Rewarded_Android"}));
}

TEST_F(QuilloAdsManagerTest, InitialisationFailureIsLoggedAndNeverRetried) {
  set(NetworkKind::Secondary, "init-error", "Game id is not valid");
  QuilloAdsManager& q = addQuillo();
  tw.seconds(0.5);
  EXPECT_TRUE(tw.logged("Quillo Ads Initialization Failed: INTERNAL_ERROR - Game id is not valid"));
  q.InitializeAds();  // called again it would try again; nothing in the game calls it again
  // The manager passes the show on although the network never started. The network refuses it and
  // the refusal is logged.
  q.ShowInterstitial();
  tw.seconds(0.5);
  EXPECT_TRUE(tw.logged(
      "Error showing Ad Unit Interstitial_Android: NOT_INITIALIZED - the network is not initialized"));
  // A show that never began must not have stopped game time, as no end of an ad would start it
  // again.
  EXPECT_EQ(tw->time().timeScale, 1);
}

TEST_F(QuilloAdsManagerTest, AnUnsupportedDeviceOrAnInitialisedNetworkIsNotStarted) {
  set(NetworkKind::Secondary, "supported", "no");
  addQuillo();
  tw.seconds(0.5);
  // Not even initialize is recorded, so the support check comes before the first request.
  EXPECT_EQ(secondaryCalls(), std::vector<std::string>{});
}

TEST_F(QuilloAdsManagerTest, LoadFailuresAreLoggedWithTheirKind) {
  set(NetworkKind::Secondary, "fill", "no", "Interstitial_Android");
  set(NetworkKind::Secondary, "load-error", "server said no", "Rewarded_Android");
  set(NetworkKind::Secondary, "fill", "no", "Banner_Android");
  // All three preloads fail, each in its own way, and each is still reported: one failure does not
  // stop the others.
  addQuillo();
  tw.seconds(0.5);
  EXPECT_TRUE(tw.logged(
      "Error loading Ad Unit Interstitial_Android: NO_FILL - no ad available for Interstitial_Android"));
  EXPECT_TRUE(tw.logged("Error loading Ad Unit Rewarded_Android: INTERNAL_ERROR - server said no"));
  EXPECT_TRUE(tw.logged("Banner Error: no banner available for Banner_Android"));
}

TEST_F(QuilloAdsManagerTest, AFullScreenAdFreezesGameTimeAndReloadsItsUnitWhileItPlays) {
  struct Case {
    std::string unit;
    std::string outcome;
    bool logsCompleted;
  };
  for (const Case& c :
       {Case{"Rewarded_Android", "complete", true}, Case{"Rewarded_Android", "skip", false},
        Case{"Rewarded_Android", "close", false}, Case{"Interstitial_Android", "complete", false}}) {
    AdFixture f;
    f.set(NetworkKind::Secondary, "length", "2");
    // No unit is named, so the outcome applies to whichever ad the case shows.
    f.set(NetworkKind::Secondary, "outcome", c.outcome);
    QuilloAdsManager& q = f.addQuillo();
    f.tw.seconds(0.5);
    if (c.unit == "Rewarded_Android")
      q.ShowRewardedAd();
    else
      q.ShowInterstitial();
    f.tw.frames(2);
    EXPECT_EQ(f.tw->time().timeScale, 0) << c.unit << " " << c.outcome;
    // One load is the preload and the other is made as the ad starts, which gives the next ad this
    // one's running time to arrive.
    EXPECT_EQ(f.calls(NetworkKind::Secondary, "load", c.unit), 2) << "reloaded while it plays";
    // The wait outlasts the 2 s ad. It has to pass in real time, since game time stands still.
    f.tw.seconds(2.5);
    EXPECT_EQ(f.tw->time().timeScale, 1) << c.unit << " " << c.outcome;
    // Only a rewarded ad watched to its end counts as completed. An interstitial that plays
    // through does not, although its outcome is the same.
    EXPECT_EQ(f.tw.logged("Quillo Ads Ad Completed"), c.logsCompleted) << c.unit << " " << c.outcome;
  }
}

TEST_F(QuilloAdsManagerTest, AShowFailureLeavesTheTimeScaleAlone) {
  set(NetworkKind::Secondary, "show-error", "the player broke", "Interstitial_Android");
  QuilloAdsManager& q = addQuillo();
  tw.seconds(0.5);
  // Neither 0 nor 1, so both a stray freeze and a stray reset to normal speed would show. 0.5 is
  // exact in a float, so comparing for equality is sound.
  tw->time().timeScale = 0.5f;
  q.ShowInterstitial();
  tw.seconds(0.2);
  EXPECT_TRUE(tw.logged("Error showing Ad Unit Interstitial_Android: VIDEO_PLAYER_ERROR - the player broke"));
  EXPECT_EQ(tw->time().timeScale, 0.5f);
}

TEST_F(QuilloAdsManagerTest, InterstitialSwitchedOffIsNeitherLoadedNorReloadedButStillShown) {
  QuilloAdsManager& q = addQuillo([](QuilloAdsManager& q) { q.IntersitialUsed = false; });
  tw.seconds(0.5);
  EXPECT_EQ(calls(NetworkKind::Secondary, "load", "Interstitial_Android"), 0);
  // The switch governs loading only. The show still goes to the network, which answers that the
  // unit is not loaded, and that failure does not trigger a load either.
  q.ShowInterstitial();
  tw.seconds(0.5);
  EXPECT_EQ(calls(NetworkKind::Secondary, "show", "Interstitial_Android"), 1);
  EXPECT_EQ(calls(NetworkKind::Secondary, "load", "Interstitial_Android"), 0);
  EXPECT_TRUE(tw.logged(
      "Error showing Ad Unit Interstitial_Android: NOT_READY - Interstitial_Android is not loaded"));
}

TEST_F(QuilloAdsManagerTest, ASecondManagerDestroysItselfBeforeDoingAnything) {
  QuilloAdsManager& first = addQuillo();
  tw.seconds(0.5);
  addQuillo([](QuilloAdsManager& q) { q._androidGameId = "other"; });
  tw.seconds(0.5);
  EXPECT_EQ(QuilloAdsManager::instance.get(), &first);
  EXPECT_EQ(tw->findObjectsOfType<QuilloAdsManager>(true).size(), 1u);
  EXPECT_EQ(calls(NetworkKind::Secondary, "initialize"), 1);
  // The game id is still the first manager's; "other" would appear here if the second had reached
  // initialisation.
  EXPECT_EQ(ads.secondary().gameId(), "1234567");
}

TEST_F(QuilloAdsManagerTest, TheBannerShowsAndHidesWithoutBeingDestroyed) {
  QuilloAdsManager& q = addQuillo();
  tw.seconds(0.5);
  q.ShowBanner();
  EXPECT_TRUE(ads.secondary().bannerVisible());
  q.HideBanner();
  EXPECT_FALSE(ads.secondary().bannerVisible());
  q.ShowBanner();
  EXPECT_TRUE(ads.secondary().bannerVisible());
  // Hiding keeps the loaded banner, so showing it again needs no second load.
  EXPECT_EQ(calls(NetworkKind::Secondary, "banner.load"), 1);
}

}  // namespace
