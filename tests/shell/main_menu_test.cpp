// The main menu as shipped ("0-Main Menu"): start-up, the first launch's panels, the consent
// answer, the back key's exit pop-up, the play and rate buttons and the music that lives on.
#include <gtest/gtest.h>

#include <set>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/main_network.h"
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

// Loads the shipped menu into a fresh world and runs its first two frames. Stored answers go in
// before the load, as a real later launch would find them.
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
  // The lookup finds active objects only, so a hidden panel comes back as null and counts as not
  // shown. A name that no object has gives false as well.
  bool shown(const char* name) const {
    auto* o = tw.world().find(name);
    return o && o->activeInHierarchy();
  }
  // Keeps the key down for the given frames and runs one more after the release, so that the next
  // call is a new press.
  void holdBack(int frames) {
    tw->input().keyDown(platform::Key::Back);
    tw.frames(frames);
    tw->input().keyUp(platform::Key::Back);
    tw.frames(1);
  }
  // True only if all five buttons take taps. Each must be active, because the result of the lookup
  // is used unchecked; after Play has hidden the settings button this can't be called.
  bool buttonsWork() const {
    for (const char* name : {"PlayButton", "SettingsButton", "RateButton", "PolicyButton", "ExitButton"})
      if (!tw.world().find(name)->getComponent<platform::Button>()->interactable) return false;
    return true;
  }

  // Mutable because the const helpers above need the world through its non-const access.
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
  // The key is written during the first launch itself, before any panel has been answered.
  EXPECT_EQ(m.tw->settings().getInt("AdsPopUp"), 1);
  for (const char* panel : {"ConsentPanel", "PolicyPanel", "Notice"}) EXPECT_TRUE(m.shown(panel)) << panel;
  tapUi(m.tw, "ConsentYes");
  // "Yes" opens the grown-up check, and the consent panel goes away only once that is passed.
  testing_support::passGate(m.tw);
  EXPECT_FALSE(m.shown("ConsentPanel"));
  // Consent is settled but the policy is still open, and that alone must keep the exit pop-up
  // away.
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
  // Half a second of holding at 60 frames a second must count as one press, so the log line below
  // appears once and not once a frame.
  m.holdBack(30);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
  EXPECT_TRUE(m.shown("ExitDim"));
  EXPECT_EQ(m.tw.countLogged("Exit Button Pressed"), 1);
  EXPECT_FALSE(m.buttonsWork());
  tapUi(m.tw, "ExitNo");
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  EXPECT_TRUE(m.buttonsWork());
  // "No" must also make the key work again: a new press opens the pop-up and logs a second line.
  m.holdBack(2);
  EXPECT_EQ(m.tw.countLogged("Exit Button Pressed"), 2);
  tapUi(m.tw, "ExitYes");
  EXPECT_TRUE(m.tw->app().quitRequested());
}

TEST(MainMenu, BackKeyWaitsWhileTheSmallSettingsPanelIsOpen) {
  Menu m(true);
  tapUi(m.tw, "SettingsButton");
  // The flag is static and shared; it is set while the settings panel is open.
  EXPECT_TRUE(SettingHandler::isDrag);
  m.holdBack(3);
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  tapUi(m.tw, "PlayButton");  // under the panel's dimmed layer: nothing happens
  EXPECT_TRUE(m.shown("PlayButton"));
  tapUi(m.tw, "SettingsClose");
  // Closing the panel must leave game time running at normal speed, and the back key must answer
  // again.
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
  // The first world is gone by now, as its block has ended. This one starts with a stored 0, which
  // is an answer like any other, so the question must not come back.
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
  // The log shows both flags as they were before the tap armed the interstitial; `showAds` is
  // already true when the tap is done.
  EXPECT_TRUE(m.tw.logged("Show Ads On Home: False"));
  EXPECT_TRUE(m.tw.logged("Show Ads: False"));
  EXPECT_FALSE(m.shown("SettingsButton"));
  EXPECT_TRUE(GameManager::showAds);
  // Here the button components themselves are switched off, which is another state than the
  // `interactable` flag that the exit pop-up changes.
  for (const char* name : {"PlayButton", "RateButton", "PolicyButton"})
    EXPECT_FALSE(m.tw->find(name)->getComponent<platform::Button>()->enabled()) << name;
  // Enough to reach the loading scene but too short to fill its bar, which takes 3.33 s, so the
  // loading scene is still the active one.
  m.tw.seconds(1.7);
  EXPECT_EQ(m.tw->activeSceneName(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
}

TEST(MainMenu, RateOpensTheStorePageOnlyForAGrownUp) {
  Menu m(true);
  tapUi(m.tw, "RateButton");
  // Closing the check must open nothing. The list compared at the end holds a single address, so
  // only the second, passed check may add one.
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
  // The reference turns false when its object is destroyed, which tells the old music object from
  // a new one of the same name.
  platform::Ref<platform::GameObject> first = *m.tw->find("BGMusic");
  ASSERT_TRUE(m.tw->loadSceneNow("5-House Exterior"));
  m.tw.frames(2);
  EXPECT_EQ(musicObjects(), 1);
  // The music object of the menu lives on through the change to the house.
  EXPECT_TRUE(first);
  ASSERT_TRUE(m.tw->loadSceneNow("0-Main Menu"));
  m.tw.frames(2);
  EXPECT_EQ(musicObjects(), 1);
  // Back in the menu the old object is gone and a new one has its place, so the count of one is
  // not the old one kept.
  EXPECT_FALSE(first);
  EXPECT_EQ(MainMenuManager::bgMusic.get(), m.tw->find("BGMusic"));
  // Voices are counted apart from objects, since one could still be sounding after its object is
  // gone.
  int playing = 0;
  for (const auto& voice : m.tw->audio().recording()->voices()) playing += voice.clip == "music_house";
  EXPECT_EQ(playing, 1);
}

TEST(MainMenu, PolicyButtonHoldsTheBackKeyUntilThePolicyIsConfirmed) {
  Menu m(true);
  tapUi(m.tw, "PolicyButton");
  EXPECT_TRUE(m.shown("PolicyPanel"));
  EXPECT_FALSE(m.shown("PlayHint"));
  // The policy opened by the button blocks the key just as the first launch's does; the pop-up is
  // expected only after the notice has been confirmed too.
  m.holdBack(3);
  EXPECT_FALSE(m.shown("ExitPopUpBg"));
  tapUi(m.tw, "PolicyOk");
  EXPECT_FALSE(m.shown("PolicyPanel"));
  EXPECT_TRUE(m.shown("Notice"));
  tapUi(m.tw, "NoticeOk");
  m.holdBack(3);
  EXPECT_TRUE(m.shown("ExitPopUpBg"));
}

namespace {

// The audiences of the initialisations and loads recorded from `from` on.
std::vector<platform::ads::AdCall> requests(TestWorld& tw, std::size_t from = 0) {
  // Holds copies, so the result stays valid while later calls make the recorded list longer.
  std::vector<platform::ads::AdCall> out;
  const auto& calls = tw->ads().calls();
  // Starting at `from`, a test can pass the list's size before a tap and get only what came after
  // it. The ending "load" matches "banner.load" as well as the plain "load".
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i].operation == "initialize" || calls[i].operation.ends_with("load")) out.push_back(calls[i]);
  return out;
}

}  // namespace

TEST(MainMenu, AnUnansweredConsentQuestionAsksForNoPersonalisedAdsAndComesBackNextLaunch) {
  Menu m(false);
  m.tw.seconds(1.5);  // the ads start and load while the question is on screen
  EXPECT_TRUE(m.shown("ConsentPanel"));
  EXPECT_FALSE(m.tw->settings().hasKey("ConsentSet"));
  const auto asked = requests(m.tw);
  // Makes sure that there is something to check, as the loop would pass on an empty list.
  ASSERT_GE(asked.size(), 6u);
  for (const auto& c : asked) {
    EXPECT_TRUE(c.audience.isForChildren()) << c.operation;
    EXPECT_TRUE(c.audience.nonPersonalizedAds) << c.operation << " " << c.unit;
  }
  ASSERT_TRUE(m.tw->loadSceneNow("5-House Exterior"));  // left without an answer
  m.tw.frames(2);
  ASSERT_TRUE(m.tw->loadSceneNow("0-Main Menu"));
  m.tw.frames(2);
  // No answer was stored, so the question returns. The policy does not, because its key was
  // written when the menu first loaded.
  EXPECT_TRUE(m.shown("ConsentPanel"));
  EXPECT_FALSE(m.shown("PolicyPanel"));
  EXPECT_FALSE(m.tw->settings().hasKey("ConsentSet"));
}

TEST(MainMenu, ConsentYesCountsOnlyWhenAGrownUpPassesTheCheck) {
  Menu m(false);
  tapUi(m.tw, "ConsentYes");
  EXPECT_TRUE(m.shown("GatePanel"));
  tapUi(m.tw, "GateClose");
  EXPECT_FALSE(m.shown("GatePanel"));
  EXPECT_TRUE(m.shown("ConsentPanel"));
  EXPECT_FALSE(m.tw->settings().hasKey("ConsentSet"));

  tapUi(m.tw, "ConsentYes");
  testing_support::passGate(m.tw);
  EXPECT_FALSE(m.shown("ConsentPanel"));
  EXPECT_EQ(m.tw->settings().getInt("ConsentSet"), 1);
  // Requests made before the answer are left out; only those sent after the "Yes" must allow
  // personalised ads.
  const std::size_t before = m.tw->ads().calls().size();
  m.tw.seconds(1.5);
  const auto asked = requests(m.tw, before);
  ASSERT_FALSE(asked.empty());
  for (const auto& c : asked) EXPECT_FALSE(c.audience.nonPersonalizedAds) << c.operation;
}

TEST(MainMenu, ConsentNoRequestsAgainWithoutPersonalisationWhatWasRequestedWithIt) {
  struct Case {
    bool personalisedBefore;  // a "Yes" was stored when the ads loaded
    bool requestedAgain;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.personalisedBefore);
    Menu m(false);
    // Written after the menu has opened, so the consent panel is already up and "No" can still be
    // tapped, yet before the ads load in the time that follows.
    if (c.personalisedBefore) m.tw->settings().setInt("ConsentSet", 1);
    m.tw.seconds(1.5);
    ASSERT_TRUE(MobAdsNetwork::instance->initialized);
    const std::size_t before = m.tw->ads().calls().size();
    tapUi(m.tw, "ConsentNo");
    m.tw.seconds(1.5);
    EXPECT_EQ(m.tw->settings().getInt("ConsentSet"), 0);
    const auto again = requests(m.tw, before);
    std::set<std::string> loads;
    for (const auto& a : again) {
      EXPECT_TRUE(a.audience.nonPersonalizedAds) << a.operation;
      // A set ignores order and repeats. Initialisations land in it too, so the comparison below
      // also fails if a network is started again.
      loads.insert(a.operation + " " + a.unit);
    }
    // After a stored "Yes" each of the seven units must be loaded anew; without one the earlier
    // requests were already non-personalised, so nothing is asked for again.
    const std::set<std::string> expected =
        c.requestedAgain
            ? std::set<std::string>{"banner.load ca-app-pub-3940256099942544/6300978111",
                                    "interstitial.load " + MobAdsNetwork::instance->InterstitialIds[0],
                                    "rewarded.load ca-app-pub-3940256099942544/5224354917",
                                    "rewardedInterstitial.load ca-app-pub-3940256099942544/5354046379",
                                    "banner.load Banner_Android",
                                    "load Interstitial_Android",
                                    "load Rewarded_Android"}
            : std::set<std::string>{};
    EXPECT_EQ(loads, expected);
  }
}

TEST(MainMenu, NoBannerSitsOverTheGrownUpCheckOrTakesItsTaps) {
  Menu m(true);
  m.tw.seconds(1.5);
  ASSERT_EQ(m.tw->ads().main().visibleBanners().size(), 1u);  // the top banner
  tapUi(m.tw, "RateButton");
  ASSERT_TRUE(m.shown("GateClose"));
  // The banner must be down while the check is open, so the tap on its close button reaches the
  // button and counts as no banner click.
  EXPECT_TRUE(m.tw->ads().main().visibleBanners().empty());
  tapUi(m.tw, "GateClose");
  EXPECT_FALSE(m.shown("GatePanel"));
  EXPECT_EQ(m.tw->ads().countCalls(platform::ads::NetworkKind::Main, "banner.click"), 0);
  EXPECT_TRUE(m.tw->app().openedUrls().empty());
  EXPECT_EQ(m.tw->ads().main().visibleBanners().size(), 1u);  // back once the check is gone
}
