// The families configuration's pacing of interstitials, with the shipped ad objects: none in the
// first three minutes after launch, and three minutes from the end of one to the next.
#include "core/full_screen_pacing.h"

#include <gtest/gtest.h>

#include "ads/ads_setup.h"
#include "core/families_config.h"
#include "core/game_manager.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "support/test_world.h"

namespace {

using platform::ads::NetworkKind;
using testing_support::TestWorld;

struct Shows {
  int main, secondary;
  friend bool operator==(const Shows&, const Shows&) = default;
};

class Paced : public ::testing::Test {
 protected:
  Paced() {
    CreateAdObjects(tw.world());
    tw.seconds(1);  // both networks start and load
  }
  // Asks for an interstitial at `at` seconds since launch.
  void showAt(double at) {
    tw.seconds(at - tw->time().unscaledTime);
    MobAdsNetwork::instance->ShowInterstitial();
    tw.frames(1);
  }
  Shows shows() const {
    return {tw.world().ads().countCalls(NetworkKind::Main, "show"),
            tw.world().ads().countCalls(NetworkKind::Secondary, "show")};
  }

  mutable TestWorld tw;  // the shipped families configuration
};

TEST_F(Paced, NoInterstitialInTheFirstThreeMinutesNorWithinThreeMinutesOfTheLastOnesEnd) {
  showAt(10);
  EXPECT_EQ(shows(), (Shows{0, 0})) << "neither network is asked: no fallback either";
  EXPECT_TRUE(tw.logged("Interstitial held back by the full-screen ad pacing: 170 s to go"));
  showAt(179.5);
  EXPECT_EQ(shows(), (Shows{0, 0}));

  showAt(180);
  EXPECT_EQ(shows(), (Shows{1, 0}));
  tw.seconds(6);  // it plays its 5 s and closes
  ASSERT_TRUE(tw.logged("HandleInterstitialClosed event received"));
  const double closedAt = 180 + 5;

  showAt(closedAt + 60);
  EXPECT_EQ(shows(), (Shows{1, 0})) << "three minutes count from the end of the last ad";
  EXPECT_TRUE(tw.logged("Interstitial held back by the full-screen ad pacing: 120 s to go"));
  showAt(closedAt + 181);
  EXPECT_EQ(shows(), (Shows{2, 0}));
}

TEST_F(Paced, TheSecondaryNetworksFallbackInterstitialIsPacedLikeTheMainOne) {
  tw->ads().config().set(NetworkKind::Main, std::nullopt, "fill", "no");
  MobAdsNetwork::instance->LoadInterstitial();
  showAt(200);
  EXPECT_EQ(shows(), (Shows{0, 1}));
  EXPECT_EQ(tw->time().timeScale, 0) << "the secondary network's ad plays";
  tw.seconds(6);
  ASSERT_EQ(tw->time().timeScale, 1) << "and has ended";

  showAt(tw->time().unscaledTime + 100);
  EXPECT_EQ(shows(), (Shows{0, 1}));
  showAt(tw->time().unscaledTime + 81);
  EXPECT_EQ(shows(), (Shows{0, 2}));
}

TEST_F(Paced, SwitchedOffEveryRequestShowsAsTheAdPartsSay) {
  Families().fullScreenPacing.on = false;
  showAt(2);
  EXPECT_EQ(shows(), (Shows{1, 0}));
  tw.seconds(6);
  showAt(tw->time().unscaledTime + 1);
  EXPECT_EQ(shows(), (Shows{2, 0}));
}

// A scene change arms the loading screen's interstitial only when it could show, so the loading
// screen never promises an ad that the pacing holds back.
TEST(FullScreenPacing, ASceneChangeArmsOnlyWhenOnlineAndThePacingLetsAnAdShow) {
  struct Case {
    bool pacing, online;
    double since, lastAdAt;  // lastAdAt < 0: no ad yet
    bool armed;
  };
  const Case cases[] = {
      {true, true, 179, -1, false},  {true, true, 180, -1, true},   {true, false, 200, -1, false},
      {true, true, 300, 200, false}, {true, true, 380, 200, true},  {false, true, 1, -1, true},
      {false, false, 1, -1, false},  {true, true, 200, 199, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pacing << c.online << " at " << c.since << " last " << c.lastAdAt);
    TestWorld tw;
    Families().fullScreenPacing.on = c.pacing;
    auto& gm = tw->createObject("GameManager").addComponent<GameManager>();
    if (!c.online) tw->app().setReachability(platform::Reachability::NotReachable);
    if (c.lastAdAt >= 0) {
      tw.seconds(c.lastAdAt);
      FullScreenPacing::OnScreen(tw->time());
    }
    tw.seconds(c.since - tw->time().unscaledTime);
    gm.ShowAdsOnScene();
    EXPECT_EQ(GameManager::showAds, c.armed);
  }
}

TEST(FullScreenPacing, TheDurationsComeFromTheFamiliesConfiguration) {
  TestWorld tw;
  Families().fullScreenPacing.quietAfterLaunch = 10;
  Families().fullScreenPacing.gap = 20;
  EXPECT_DOUBLE_EQ(FullScreenPacing::SecondsToWait(tw->time()), 10);
  tw.seconds(12);
  EXPECT_DOUBLE_EQ(FullScreenPacing::SecondsToWait(tw->time()), 0);
  FullScreenPacing::OnScreen(tw->time());
  tw.seconds(5);
  EXPECT_NEAR(FullScreenPacing::SecondsToWait(tw->time()), 15, 1e-9);
}

}  // namespace
