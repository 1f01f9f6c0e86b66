// The main menu as shipped ("0-Main Menu"): start-up, the first launch's panels, the consent
// answer, the back key's exit pop-up, the play and rate buttons and the music that lives on.
#include <gtest/gtest.h>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "shell/loading_scene.h"
#include "shell/main_menu_manager.h"
#include "shell/setting_handler.h"
#include "shell/ui_tap.h"

using testing_support::tapUi;
using testing_support::TestWorld;

namespace {

struct Menu {
  // A later launch: the first launch's key and a consent answer are already stored.
  explicit Menu(bool launchedBefore) {
    if (launchedBefore) {
      tw->settings().setInt("AdsPopUp", 1);
      tw->settings().setInt("ConsentSet", 1);
    }
    EXPECT_TRUE(tw->loadSceneNow("0-Main Menu"));
    tw.frames(2);
  }
  bool shown(const char* name) const {
    auto* o = tw.world().find(name);
    return o && o->activeInHierarchy();
  }
  void holdBack(int frames) {
    tw->input().keyDown(platform::Key::Back);
    tw.frames(frames);
    tw->input().keyUp(platform::Key::Back);
    tw.frames(1);
  }
  bool buttonsWork() const {
    for (const char* name : {"PlayButton", "SettingsButton", "RateButton", "PolicyButton", "ExitButton"})
      if (!tw.world().find(name)->getComponent<platform::Button>()->interactable) return false;
    return true;
  }

  mutable TestWorld tw{testing_support::AdPacing::Off};
};

}  // namespace

TEST(MainMenu, StartSetsTheAppUp) {
  Menu m(true);
  EXPECT_EQ(m.tw->app().screenSleepTimeout(), platform::AppServices::kNeverSleep);
  EXPECT_FALSE(m.tw->input().multiTouchEnabled());
  m.tw.seconds(1);
  ASSERT_TRUE(MobAdsNetwork::instance);
  EXPECT_TRUE(MobAdsNetwork::instance->initialized);
}

TEST(MainMenu, FirstLaunchShowsThePolicyAndHoldsTheBackKeyUntilItIsConfirmed) {
  Menu m(false);
  EXPECT_EQ(m.tw->settings().getInt("AdsPopUp"), 1);
  for (const char* panel : {"ConsentPanel", "PolicyPanel", "Notice"}) EXPECT_TRUE(m.shown(panel)) << panel;
  tapUi(m.tw, "ConsentYes");
  m.holdBack(3);
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  tapUi(m.tw, "PolicyOk");
  EXPECT_FALSE(m.shown("PolicyPanel"));
  EXPECT_TRUE(m.shown("Notice"));
  tapUi(m.tw, "NoticeOk");
  m.holdBack(3);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
}

TEST(MainMenu, LaterLaunchGoesStraightToTheMenu) {
  Menu m(true);
  for (const char* panel : {"ConsentPanel", "PolicyPanel", "Notice", "ExitPopUpBg", "SettingsPanel"})
    EXPECT_FALSE(m.shown(panel)) << panel;
  EXPECT_EQ(m.tw->settings().getInt("AdsPopUp"), 1);
  EXPECT_TRUE(m.buttonsWork());
}

TEST(MainMenu, HeldBackKeyOpensTheExitPopUpOnceAndNoBringsTheMenuBack) {
  Menu m(true);
  m.holdBack(30);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
  EXPECT_TRUE(m.shown("ExitDim"));
  EXPECT_EQ(m.tw.countLogged("Exit Button Pressed"), 1);
  EXPECT_FALSE(m.buttonsWork());
  tapUi(m.tw, "ExitNo");
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  EXPECT_TRUE(m.buttonsWork());
  m.holdBack(2);
  EXPECT_EQ(m.tw.countLogged("Exit Button Pressed"), 2);
  tapUi(m.tw, "ExitYes");
  EXPECT_TRUE(m.tw->app().quitRequested());
}

TEST(MainMenu, BackKeyWaitsWhileTheSmallSettingsPanelIsOpen) {
  Menu m(true);
  tapUi(m.tw, "SettingsButton");
  EXPECT_TRUE(SettingHandler::isDrag);
  m.holdBack(3);
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  tapUi(m.tw, "PlayButton");  // under the panel's dimmed layer: nothing happens
  EXPECT_TRUE(m.shown("PlayButton"));
  tapUi(m.tw, "SettingsClose");
  EXPECT_FLOAT_EQ(m.tw->time().timeScale, 1);
  m.holdBack(3);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
}

TEST(MainMenu, DeclinedConsentIsStoredKeptAndStillStartsTheAds) {
  {
    Menu m(false);
    tapUi(m.tw, "ConsentNo");
    EXPECT_EQ(m.tw->settings().getInt("ConsentSet"), 0);
    EXPECT_FALSE(m.shown("ConsentPanel"));
    m.tw.seconds(1);
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);
  }
  TestWorld tw;
  tw->settings().setInt("AdsPopUp", 1);
  tw->settings().setInt("ConsentSet", 0);
  ASSERT_TRUE(tw->loadSceneNow("0-Main Menu"));
  tw.frames(2);
  EXPECT_FALSE(tw->find("ConsentPanel"));  // skipped: only active objects are found
  EXPECT_EQ(tw->settings().getInt("ConsentSet"), 0);
}

TEST(MainMenu, PlayLeavesForTheHouseThroughTheLoadingScreen) {
  Menu m(true);
  tapUi(m.tw, "PlayButton");
  EXPECT_TRUE(m.tw.logged("Show Ads On Home: False"));
  EXPECT_TRUE(m.tw.logged("Show Ads: False"));
  EXPECT_FALSE(m.shown("SettingsButton"));
  EXPECT_TRUE(GameManager::showAds);
  for (const char* name : {"PlayButton", "RateButton", "PolicyButton"})
    EXPECT_FALSE(m.tw->find(name)->getComponent<platform::Button>()->enabled()) << name;
  m.tw.seconds(1.7);
  EXPECT_EQ(m.tw->activeSceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
}

TEST(MainMenu, RateOpensTheStorePageOnlyForAGrownUp) {
  Menu m(true);
  tapUi(m.tw, "RateButton");
  tapUi(m.tw, "GateClose");
  EXPECT_TRUE(m.tw->app().openedUrls().empty());
  tapUi(m.tw, "RateButton");
  testing_support::passGate(m.tw);
  EXPECT_EQ(
      m.tw->app().openedUrls(),
      std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.pretendplay"});
}

TEST(MainMenu, ReturningReplacesTheMusicAndNeverLeavesTwo) {
  Menu m(true);
  auto musicObjects = [&] {
    int n = 0;
    m.tw->forEachObject([&](platform::GameObject& o) { n += o.name == "BGMusic"; });
    return n;
  };
  platform::Ref<platform::GameObject> first = *m.tw->find("BGMusic");
  ASSERT_TRUE(m.tw->loadSceneNow("5-House Exterior"));
  m.tw.frames(2);
  EXPECT_EQ(musicObjects(), 1);
  EXPECT_TRUE(first);
  ASSERT_TRUE(m.tw->loadSceneNow("0-Main Menu"));
  m.tw.frames(2);
  EXPECT_EQ(musicObjects(), 1);
  EXPECT_FALSE(first);
  EXPECT_EQ(MainMenuManager::bgMusic.get(), m.tw->find("BGMusic"));
  int playing = 0;
  for (const auto& voice : m.tw->audio().recording()->voices()) playing += voice.clip == "music_house";
  EXPECT_EQ(playing, 1);
}

TEST(MainMenu, PolicyButtonHoldsTheBackKeyUntilThePolicyIsConfirmed) {
  Menu m(true);
  tapUi(m.tw, "PolicyButton");
  EXPECT_TRUE(m.shown("PolicyPanel"));
  EXPECT_FALSE(m.shown("PlayHint"));
  m.holdBack(3);
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  tapUi(m.tw, "PolicyOk");
  EXPECT_FALSE(m.shown("PolicyPanel"));
  EXPECT_TRUE(m.shown("Notice"));
  tapUi(m.tw, "NoticeOk");
  m.holdBack(3);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
}
