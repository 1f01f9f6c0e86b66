/*
 * Drives the loading component through a screen built in code and checks its typed text, its bar,
 * its ads and the scene it goes on to. Game time fills the bar by 0.3 a second: at one half the
 * due ad flags are used up and cleared, and when it is full, after 3.33 s, the static scene number
 * picks the next scene. Flags and scene number therefore have to be set before the clock runs, and
 * the waiting times in the tests follow from that rate.
 */
#include "shell/loading_scene.h"

#include <gtest/gtest.h>

#include "ads/ads_setup.h"
#include "core/game_manager.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/main_network.h"
#include "shell/loading_screen.h"
#include "shell/scene_table.h"
#include "shell/screen_fader.h"

using testing_support::LoadingScreen;
using testing_support::TestWorld;

namespace {
// Logged when the next scene is asked for, so counting it shows how many requests were made.
constexpr const char* kLoadingLine = ".....................Loading The Desired Scene.....................";
}

TEST(LoadingScene, MessageAndInterstitialFollowTheFlags) {
  struct Case {
    bool showAds, showAdsOnHome;
    const char* text;
    std::vector<std::string> adLines;
  };
  const Case cases[] = {
      {false, false, " LOADING\nPLEASE WAIT...", {}},
      {true, false, " LOADING AD\nPLEASE WAIT...", {"Enter Show ADs "}},
      {false, true, " LOADING AD\nPLEASE WAIT...", {"Enter Show ADs On Home"}},
      {true, true, " LOADING AD\nPLEASE WAIT...", {"Enter Show ADs ", "Enter Show ADs On Home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::to_string(c.showAds) + std::to_string(c.showAdsOnHome));
    TestWorld tw;
    GameManager::showAds = c.showAds;
    GameManager::showAdsOnHome = c.showAdsOnHome;
    LoadingScreen screen(tw);
    // At a pause of 0.3 s the 26 characters of the longer text would need nearly 8 s; the short
    // pause gets them all typed within the first second.
    screen.loading().letterPause = 0.01f;
    tw.seconds(1);
    EXPECT_EQ(screen.typed(), c.text);
    // 1.8 s in all fill 0.54 of the bar, so the flags have been handled while the scene change is
    // still to come.
    tw.seconds(0.8);  // past half of the bar
    // The whole list is compared, so the order of the lines, a repeat or an unexpected line counts
    // too.
    std::vector<std::string> adLines;
    for (const std::string& line : tw.logLines())
      if (line.starts_with("Enter Show ADs")) adLines.push_back(line);
    EXPECT_EQ(adLines, c.adLines);
    EXPECT_FALSE(GameManager::showAds);
    EXPECT_FALSE(GameManager::showAdsOnHome);
  }
}

TEST(LoadingScene, TypesOneLetterPerPauseAfterAShortDelay) {
  TestWorld tw;
  LoadingScreen screen(tw);
  tw.seconds(0.15);
  EXPECT_EQ(screen.typed(), "");
  tw.seconds(0.1);
  EXPECT_EQ(screen.typed(), " ");
  // The first character comes near 0.2 s and the next three near 0.5, 0.8 and 1.1 s; a fifth would
  // come at 1.4 s, after this check at 1.3 s.
  tw.seconds(1.05);  // three more pauses of 0.3 s, and a little
  EXPECT_EQ(screen.typed(), " LOA");
}

TEST(LoadingScene, BarReadsRoundedPercentButTheUnroundedFillDecides) {
  TestWorld tw;
  GameManager::showAds = true;
  LoadingScreen screen(tw);
  tw.frames(1);
  EXPECT_EQ(screen.percentage(), "1%");  // 0.3 x 1/60 = 0.5 %
  screen.bar().fillAmount = 0.491f;
  tw.frames(1);  // 49.6 %
  // 0.491 + 0.005 = 0.496 is shown as 50, yet the flag must stay set until the fill itself reaches
  // one half.
  EXPECT_EQ(screen.percentage(), "50%");
  EXPECT_FALSE(tw.logged("Enter Show ADs "));
  EXPECT_TRUE(GameManager::showAds);
  tw.frames(1);  // 50.1 %
  EXPECT_EQ(tw.countLogged("Enter Show ADs "), 1);
  EXPECT_FALSE(GameManager::showAds);
}

TEST(LoadingScene, TwoBarsFillInStepAndTheNextSceneIsAskedForOnce) {
  TestWorld tw;
  LoadingScene::SceneNumber = 13;
  LoadingScreen screen(tw, 2);
  tw.seconds(2);
  EXPECT_FLOAT_EQ(screen.bar(0).fillAmount, screen.bar(1).fillAmount);
  EXPECT_NEAR(screen.bar(0).fillAmount, 0.6f, 0.01f);
  EXPECT_FALSE(tw.logged(kLoadingLine));
  // At 5 s the bar has been full for more than a second and a half, long enough for a repeated
  // request to show up in the count.
  tw.seconds(3);  // full at 3.33 s
  EXPECT_EQ(tw.countLogged(kLoadingLine), 1);
  EXPECT_EQ(screen.started, std::vector<std::string>{"5-House Exterior"});
}

TEST(LoadingScene, BarStandsStillWhileTimeIsStopped) {
  TestWorld tw;
  LoadingScreen screen(tw);
  tw.seconds(1);
  const float filled = screen.bar().fillAmount;
  tw->time().timeScale = 0;
  // Five running seconds would add 1.5 and fill the bar, so a fill that ignored the time scale
  // could not pass.
  tw.seconds(5);
  EXPECT_FLOAT_EQ(screen.bar().fillAmount, filled);
  EXPECT_FALSE(tw.logged(kLoadingLine));
}

TEST(LoadingScene, NumberLeadsToItsSceneAndANumberWithoutOneToTheMainMenu) {
  const std::string noScene = "error: LoadingScene: no scene has the number ";
  struct Case {
    int number;
    const char* scene;
    std::string error;
  };
  const Case cases[] = {
      {0, "0-Main Menu", ""},
      {13, "5-House Exterior", ""},
      {-1, "0-Main Menu", noScene + "-1; going to the main menu"},
      {4, "0-Main Menu", noScene + "4; going to the main menu"},
      {17, "0-Main Menu", noScene + "17; going to the main menu"},
      {14, "6-Lawn", ""},
      {7, "Space Shooter", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TestWorld tw;
    LoadingScene::SceneNumber = c.number;
    LoadingScreen screen(tw);
    tw.seconds(3.5);
    EXPECT_EQ(screen.started, std::vector<std::string>{c.scene});
    // Gathers every error line, so a number that has a scene must also load it without logging any
    // error.
    std::vector<std::string> errors;
    for (const std::string& line : tw.logLines())
      if (line.starts_with("error: ")) errors.push_back(line);
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
  }
}

TEST(LoadingScene, LoadSceneStoresTheNumberForTheLoadingScreen) {
  TestWorld tw;
  LoadingScene::LoadScene(13);
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
}

TEST(LoadingScene, BannerShowsWhileTheBarFillsAndEachDueInterstitialIsAskedFor) {
  using platform::ads::NetworkKind;
  struct Case {
    bool showAds, showAdsOnHome;
    int shows;
  };
  for (Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 2}}) {
    SCOPED_TRACE(std::to_string(c.showAds) + std::to_string(c.showAdsOnHome));
    TestWorld tw{testing_support::AdPacing::Off};
    CreateAdObjects(tw.world());
    tw.seconds(1);  // the networks start and load
    // Takes down a banner left from the start-up, so that the one counted below was put up by the
    // loading screen.
    MobAdsNetwork::instance->HideBanner();
    tw.frames(1);
    GameManager::showAds = c.showAds;
    GameManager::showAdsOnHome = c.showAdsOnHome;
    platform::ads::AdNetworks& ads = tw->ads();
    LoadingScene::SceneNumber = 13;
    LoadingScreen screen(tw);
    tw.frames(2);
    EXPECT_EQ(ads.main().visibleBanners().size(), 1u);
    tw.seconds(2);
    // Either network may serve an interstitial, so the calls to both are added up.
    const int shows =
        ads.countCalls(NetworkKind::Main, "show") + ads.countCalls(NetworkKind::Secondary, "show");
    EXPECT_EQ(shows, c.shows);
    tw.seconds(8);  // full, also after a secondary network's ad that stops game time while it plays
    EXPECT_EQ(screen.started.size(), 1u);
    EXPECT_TRUE(ads.main().visibleBanners().empty());
  }
}

TEST(LoadingScene, WithoutABarItSaysSoAndGoesOnAtOnce) {
  TestWorld tw;
  LoadingScene::SceneNumber = 13;
  // With no bar there is no fill to wait for: the scene must change within two frames instead of
  // after 3.33 s.
  LoadingScreen screen(tw, 0);
  tw.frames(2);
  EXPECT_TRUE(tw.logged("error: LoadingScene on 'Canvas' has no loading bar"));
  EXPECT_EQ(screen.started, std::vector<std::string>{"5-House Exterior"});
}
