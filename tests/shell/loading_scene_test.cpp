#include "shell/loading_scene.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "shell/loading_screen.h"
#include "shell/scene_table.h"
#include "shell/screen_fader.h"

using testing_support::LoadingScreen;
using testing_support::TestWorld;

namespace {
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
    screen.loading().letterPause = 0.01f;
    tw.seconds(1);
    EXPECT_EQ(screen.typed(), c.text);
    tw.seconds(0.8);  // past half of the bar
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
  EXPECT_EQ(screen.percentage(), "50%");
  EXPECT_FALSE(tw.logged("Enter Show ADs "));
  EXPECT_TRUE(GameManager::showAds);
  tw.frames(1);  // 50.1 %
  EXPECT_EQ(tw.countLogged("Enter Show ADs "), 1);
  EXPECT_FALSE(GameManager::showAds);
}

TEST(LoadingScene, TwoBarsFillInStepAndTheNextSceneIsAskedForOnce) {
  TestWorld tw;
  LoadingScreen screen(tw, 2);
  tw.seconds(2);
  EXPECT_FLOAT_EQ(screen.bar(0).fillAmount, screen.bar(1).fillAmount);
  EXPECT_NEAR(screen.bar(0).fillAmount, 0.6f, 0.01f);
  EXPECT_FALSE(tw.logged(kLoadingLine));
  tw.seconds(1.5);  // full at 3.33 s
  EXPECT_EQ(screen.percentage(), "100%");
  EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
  tw.seconds(2);
  EXPECT_EQ(tw.countLogged(kLoadingLine), 1);
}

TEST(LoadingScene, BarStandsStillWhileTimeIsStopped) {
  TestWorld tw;
  LoadingScreen screen(tw);
  tw.seconds(1);
  const float filled = screen.bar().fillAmount;
  tw->time().timeScale = 0;
  tw.seconds(5);
  EXPECT_FLOAT_EQ(screen.bar().fillAmount, filled);
  EXPECT_FALSE(tw.logged(kLoadingLine));
}

TEST(LoadingScene, NumberWithoutASceneIsReportedAndLeadsToTheMainMenu) {
  for (int number : {-1, 4, 5, 9, 17}) {
    SCOPED_TRACE(number);
    TestWorld tw;
    LoadingScene::SceneNumber = number;
    LoadingScreen screen(tw);
    tw.seconds(3.5);
    EXPECT_TRUE(tw.logged("error: LoadingScene: no scene has the number " + std::to_string(number) +
                          "; going to the main menu"));
  }
}

TEST(LoadingScene, LoadSceneStoresTheNumberForTheLoadingScreen) {
  TestWorld tw;
  LoadingScene::LoadScene(13);
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
}
