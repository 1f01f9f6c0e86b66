// The components that buttons bind to reach ads: AdsCallingScript, the app-open keeper and its demo
// button, RewardedVideo and NAScript.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/ad_fixture.h"
#include "ads/ads_calling_script.h"
#include "ads/app_open_ad_manager.h"
#include "ads/na_script.h"
#include "ads/open_app_demo_script.h"
#include "ads/rewarded_video.h"
#include "core/families_config.h"
#include "platform/ads/main_network.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

// Joins the test base and the ad fixture, so that tests use tw, ads and the helpers unqualified.
// The one-second ad length set here applies to this fixture's own world; tests that make a
// separate AdFixture start from its defaults and set what they need.
struct EntryPoints : ::testing::Test, AdFixture {
  EntryPoints() {
    set(NetworkKind::Main, "length", "1");
    set(NetworkKind::Main, "close-after", "0.5");
  }
  // The batch ends when this returns, so fields that a test sets on the result, such as
  // activeScene, are set after it but before the next frame is run.
  template <class T>
  T& add(const std::string& name) {
    platform::World::ActivationBatch batch(tw.world());
    return tw->createObject(name).addComponent<T>();
  }
};

TEST_F(EntryPoints, AdsCallingScriptForwardsEachFormatToTheMediator) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) {
    m.customBannerUsed = false;
    // Without this switch the mediator would load no app-open ad, and the ShowAppOpenAd case would
    // have nothing to show.
    m.appOpenAdUsed = true;
  });
  auto& canvas = tw->createObject("NativeCanvas").addComponent<platform::Canvas>();
  canvas.setEnabled(false);
  m.nativeAdCanvas = canvas;
  auto& calling = add<AdsCallingScript>("AdsCalling");
  // Initialising and loading take 0.1 s each, so after half a second the ads are ready to show.
  tw.seconds(0.5);
  struct Case {
    void (AdsCallingScript::*call)();
    const char* line;  // what the mediator logs when the ad has been on screen
  };
  for (const Case& c : {Case{&AdsCallingScript::ShowRewardedAd, "RewardedAdClosed event received"},
                        Case{&AdsCallingScript::ShowRewawrdedInterstitialAd,
                             "Rewarded interstitial ad has dismissed presentation."},
                        Case{&AdsCallingScript::ShowAppOpenAd, "Closed app open ad"}}) {
    SCOPED_TRACE(c.line);
    (calling.*c.call)();
    tw.seconds(2);
    EXPECT_TRUE(tw.logged(c.line));
  }
  calling.ShowNativeAd();
  EXPECT_TRUE(canvas.enabled());
  calling.HideNativeAd();
  EXPECT_FALSE(canvas.enabled());
}

TEST_F(EntryPoints, AdsCallingScriptChangesSceneWithoutTheLoadingScreenOrAnAd) {
  addMediator();
  auto& calling = add<AdsCallingScript>("AdsCalling");
  tw.seconds(0.5);
  calling.ChangeScene("2-Kitchen");
  tw.frames(2);
  EXPECT_EQ(tw->activeSceneName(), "2-Kitchen");
  EXPECT_EQ(calls(NetworkKind::Main, "show"), 0);
}

TEST_F(EntryPoints, TheAppOpenKeeperShowsOnceUnderFourHoursAndReloadsAfterEachEnd) {
  using namespace std::chrono;
  struct Case {
    minutes age;
    bool shown;
  };
  // Four hours is an exclusive limit: at 3 h 59 min the loaded ad still shows, at exactly 4 h it
  // no longer does.
  for (const Case& c : {Case{hours(3) + minutes(59), true}, Case{hours(4), false}}) {
    SCOPED_TRACE(c.age.count());
    AdFixture f;
    f.set(NetworkKind::Main, "length", "1");
    auto now = system_clock::time_point(hours(24 * 20000));
    // The clock reads now by reference, so adding the age below moves the application's time
    // without running any frames. The ad is loaded first, since its age counts from then.
    f.tw->app().setClock([&now] { return now; });
    AppOpenAdManager& keeper = AppOpenAdManager::Instance(f.tw.world());
    keeper.LoadAd();
    f.tw.seconds(0.5);
    now += c.age;
    EXPECT_EQ(keeper.IsAdAvailable(), c.shown);
    keeper.ShowAdIfAvailable();
    f.tw.frames(2);
    keeper.ShowAdIfAvailable();  // on screen already: nothing
    f.tw.seconds(2);
    EXPECT_EQ(f.calls(NetworkKind::Main, "show"), c.shown ? 1 : 0);
    for (const char* line : {"Displayed app open ad", "Recorded ad impression",
                             "Received paid event. (currency: USD, value: 1000", "Closed app open ad"})
      EXPECT_EQ(f.tw.logged(line), c.shown) << line;
    // A shown ad is followed by a second load when it closes. The expired one is not shown, so
    // nothing ends and the first load stays the only one.
    EXPECT_EQ(f.calls(NetworkKind::Main, "appOpen.portrait.load"), c.shown ? 2 : 1);
  }
}

TEST_F(EntryPoints, AnAppOpenAdThatFailsToPresentIsDroppedAndAnotherRequested) {
  set(NetworkKind::Main, "show-error", "The player broke.");
  AppOpenAdManager& keeper = AppOpenAdManager::Instance(tw.world());
  keeper.LoadAd();
  tw.seconds(0.5);
  keeper.ShowAdIfAvailable();
  tw.frames(2);
  EXPECT_TRUE(tw.logged("Failed to present the ad (reason: The player broke.)"));
  // The broken ad is given up at once, and its replacement has not arrived yet; the half second
  // below covers the 0.1 s it takes.
  EXPECT_FALSE(keeper.IsAdAvailable());
  tw.seconds(0.5);
  EXPECT_EQ(calls(NetworkKind::Main, "appOpen.portrait.load"), 2);
  EXPECT_TRUE(keeper.IsAdAvailable());
}

TEST_F(EntryPoints, OpenAppDemoScriptObeysTheMediatorsAppOpenSwitch) {
  for (bool used : {false, true}) {
    SCOPED_TRACE(used);
    AdFixture f;
    f.addMediator([used](MobAdsNetwork& m) { m.appOpenAdUsed = used; });
    auto& demo = f.tw->createObject("OpenApp").addComponent<OpenAppDemoScript>();
    f.tw.seconds(0.5);
    demo.ShowOpenAppAd();
    f.tw.seconds(0.1);
    // With the switch on, the mediator's start-up load and the keeper's own.
    EXPECT_EQ(f.calls(NetworkKind::Main, "appOpen.portrait.load"), used ? 2 : 0);
    EXPECT_EQ(f.calls(NetworkKind::Main, "show"), used ? 1 : 0);
  }
}

TEST_F(EntryPoints, RewardedVideoLoadsOncePerRunWithItsKeywordAndLogsTheScreenThatEarned) {
  auto& menu = add<RewardedVideo>("MenuVideo");
  menu.activeScene = RewardedVideo::ActiveScene::MainMenu;
  // Just short of the one-second delay. The 0.5 s further down brings the total to 1.4 s, enough
  // for the delay and the 0.1 s answer.
  tw.seconds(0.9);
  EXPECT_EQ(calls(NetworkKind::Main, "rewarded.load"), 0) << "a second after the first start";
  menu.ShowRewardedAd();
  EXPECT_TRUE(tw.logged("Rewarded ad is not ready yet"));
  tw.seconds(0.5);
  ASSERT_EQ(calls(NetworkKind::Main, "rewarded.load"), 1);
  for (const auto& c : ads.calls())
    if (c.operation == "rewarded.load") {
      EXPECT_EQ(c.keywords, std::vector<std::string>{"game"});
      EXPECT_TRUE(c.audience.isForChildren());
    }
  // A later screen's RewardedVideo loads nothing and shows the shared ad.
  ASSERT_TRUE(tw->loadSceneNow("Sandbox"));
  auto& gameplay = add<RewardedVideo>("GameVideo");
  gameplay.activeScene = RewardedVideo::ActiveScene::Gameplay;
  // Longer than the start delay, so a second load by this component would have shown in the count.
  tw.seconds(1.5);
  EXPECT_EQ(calls(NetworkKind::Main, "rewarded.load"), 1);
  gameplay.ShowRewardedAd();
  tw.seconds(2);
  // The screen logged is that of the component that showed the ad, not of the menu one that loaded
  // it.
  EXPECT_TRUE(tw.logged("onSuccess: GP"));
  EXPECT_TRUE(tw.logged("RewardedAdClosed event received"));
  EXPECT_EQ(calls(NetworkKind::Main, "rewarded.load"), 1) << "nothing reloads it";
}

TEST_F(EntryPoints, NAScriptKeepsTheFirstCarrierAcrossSceneLoads) {
  auto& first = add<NAScript>("NativeCarrier");
  // The child stands for whatever hangs below the carrier: finding it at the end shows that the
  // whole object was kept, not only its component.
  tw->createObject("Child", &first.transform());
  tw.frames(1);
  ASSERT_TRUE(tw->loadSceneNow("Sandbox"));
  add<NAScript>("NativeCarrier");
  tw.frames(2);
  EXPECT_EQ(NAScript::instance, &first);
  EXPECT_EQ(tw->findObjectsOfType<NAScript>(true).size(), 1u);
  EXPECT_TRUE(tw->find("Child"));
}

}  // namespace
