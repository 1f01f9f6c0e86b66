// The mediator's rewarded ad with its actions, its rewarded interstitial, its app-open ad with the
// four-hour age limit and its native ad panel.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/ad_fixture.h"
#include "ads/mob_ads_network.h"
#include "platform/ads/main_network.h"
#include "platform/ui/text.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

// Scripted settings and call counts take this unit as a filter, so a test can steer the rewarded
// ad without touching the other formats.
const std::string kRewarded = "ca-app-pub-3940256099942544/5224354917";

// A plain count rather than a flag, so an action that runs twice shows up as 2.
struct Record {
  int success = 0;
  int fail = 0;
};

// The constructor scripts the network before a test adds its mediator. The settings belong to this
// fixture's own world, so a test that builds a separate AdFixture has to set them again.
struct FormatsTest : ::testing::Test, AdFixture {
  FormatsTest() {
    set(NetworkKind::Main, "length", "1");
    set(NetworkKind::Main, "close-after", "0.5");
  }
  // A mediator with every format on and the custom banner off.
  MobAdsNetwork& started() {
    // The lambda sets the switches as the mediator is added, before any frame runs, because
    // start-up requests only the formats that are switched on.
    MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) {
      m.customBannerUsed = false;
      m.appOpenAdUsed = true;
    });
    // Half a second covers initialisation and the first loads, so tests that call started() can
    // show an ad straight away.
    tw.seconds(0.5);
    return m;
  }
  // Actions that count into r while owner lives.
  void show(MobAdsNetwork& m, platform::Object& owner, Record& r) {
    // Both lambdas keep a reference to r, so the record must outlive the ad. The tests declare it
    // as a local and run the ad to its end before they return.
    m.ShowRewardedAd(
        owner, [&r] { ++r.success; }, [&r] { ++r.fail; });
  }
};

TEST_F(FormatsTest, RewardedActionsRunAsTheAdEnds) {
  struct Case {
    const char* name;
    bool startUp;         // the network has initialised
    const char* outcome;  // how the player ends the ad
    Record expected;
    int rewardedLoads;  // by the end, counting the start-up load
  };
  // Success and failure are not opposites here: an ad the player leaves early runs neither action.
  // Failure is kept for a show that could not start.
  for (const Case& c : {
           // The one load is the start-up's, once the network has initialised.
           Case{"before start-up: fails at once, nothing loads", false, "complete", {0, 1}, 1},
           Case{"closed early: neither, and a new ad loads", true, "close", {0, 0}, 2},
           Case{"skipped: neither, and a new ad loads", true, "skip", {0, 0}, 2},
           Case{"watched: success only", true, "complete", {1, 0}, 2},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets a new world, so loads and logs from one case cannot count towards the next.
    AdFixture f;
    f.set(NetworkKind::Main, "length", "1");
    f.set(NetworkKind::Main, "close-after", "0.5");
    f.set(NetworkKind::Main, "outcome", c.outcome, kRewarded);
    MobAdsNetwork& m = f.addMediator();
    // Without this wait no frame has run when the show is called, so the network cannot have
    // initialised yet.
    if (c.startUp) f.tw.seconds(0.5);
    platform::GameObject& owner = f.tw->createObject("Owner");
    Record r;
    m.ShowRewardedAd(
        owner, [&r] { ++r.success; }, [&r] { ++r.fail; });
    if (!c.startUp) {
      // No frame has run since the call, so a failure put off to a later frame would still read 0
      // here.
      EXPECT_EQ(r.fail, 1) << "the failure runs inside the call";
      EXPECT_EQ(f.calls(NetworkKind::Main, "rewarded.load"), 0);
    }
    // Two seconds cover the ad and the reload after it. In the first case they cover start-up
    // instead, which makes the single load: 0 at the call, 1 by the end. The other cases count 1
    // at start-up and 1 after the close.
    f.tw.seconds(2);
    EXPECT_EQ(r.success, c.expected.success);
    EXPECT_EQ(r.fail, c.expected.fail);
    EXPECT_EQ(f.calls(NetworkKind::Main, "rewarded.load", kRewarded), c.rewardedLoads);
    EXPECT_FALSE(f.ads.presenter().showing());
  }
}

TEST_F(FormatsTest, ASecondCallDuringAShowFailsAtOnceAndTheFirstKeepsItsPair) {
  MobAdsNetwork& m = started();
  platform::GameObject& owner = tw->createObject("Owner");
  Record first, second;
  show(m, owner, first);
  // The ad comes on screen a little after the call, so the test steps two frames and then asserts
  // that it is showing before it makes the overlapping call.
  tw.frames(2);
  ASSERT_TRUE(ads.presenter().showing());
  show(m, owner, second);
  // The refused call gets its answer at once and must not overwrite the pair that belongs to the
  // ad already playing.
  EXPECT_EQ(second.fail, 1);
  tw.seconds(2);
  EXPECT_EQ(first.success, 1);
  EXPECT_EQ(first.fail, 0);
  EXPECT_EQ(second.success, 0);
  // The pair went with the ad: the next ad's end runs nothing of it.
  m.ShowRewardedAd();
  // This ad is watched to its end without actions. Had the mediator kept the old pair,
  // first.success would now be 2.
  tw.seconds(2);
  EXPECT_EQ(first.success, 1);
}

TEST_F(FormatsTest, AReplacedAdOnScreenStaysUntilItClosesAndStillRewards) {
  MobAdsNetwork& m = started();
  platform::GameObject& owner = tw->createObject("Owner");
  Record r;
  show(m, owner, r);
  tw.frames(2);
  m.CreateAndLoadRewardedAd();  // replaces the field while the ad plays
  tw.frames(2);
  EXPECT_TRUE(ads.presenter().showing());
  tw.seconds(2);
  // The reward still finds its pair although the mediator's field has held a different ad since
  // the reload.
  EXPECT_EQ(r.success, 1);
  EXPECT_TRUE(tw.logged("RewardedAdClosed event received"));
}

TEST_F(FormatsTest, ARewardAfterItsOwnersSceneIsGoneReachesNobody) {
  MobAdsNetwork& m = started();
  Record r;
  // The owner is created in the current scene, so loading another scene takes it away while the ad
  // is still playing.
  show(m, tw->createObject("Owner"), r);
  tw.frames(2);
  ASSERT_TRUE(ads.presenter().showing());
  ASSERT_TRUE(tw->loadSceneNow("Sandbox"));
  tw.seconds(2);
  // Neither action may run, since what they captured may have gone with the scene. The mediator
  // itself survives the load and still handles the close.
  EXPECT_EQ(r.success, 0);
  EXPECT_EQ(r.fail, 0);
  EXPECT_TRUE(MobAdsNetwork::instance);
  EXPECT_TRUE(tw.logged("RewardedAdClosed event received"));
}

TEST_F(FormatsTest, RewardedWithoutActionsShowsOrReloads) {
  MobAdsNetwork& m = started();
  m.ShowRewardedAd();
  // Long enough for the ad to play, close and have its successor loaded, which the next show
  // depends on.
  tw.seconds(2);
  for (const char* line : {"RewardedAdLoaded event received", "RewardedAdOpening event received",
                           "RewardedAdClosed event received"})
    EXPECT_TRUE(tw.logged(line)) << line;
  set(NetworkKind::Main, "fill", "no", kRewarded);
  m.ShowRewardedAd();  // the new one loads after the close
  // Fill was switched off only after the successor had loaded, so that one still plays. The load
  // that follows it finds nothing, which leaves the third show without an ad.
  tw.seconds(1);
  m.ShowRewardedAd();
  EXPECT_TRUE(tw.logged("Rewarded ad is not ready yet"));
}

TEST_F(FormatsTest, ShowErrorRunsTheFailureFromTheHandler) {
  set(NetworkKind::Main, "show-error", "The player broke.", kRewarded);
  // The show error was scripted beforehand. The ad still loads normally and breaks only when it is
  // shown.
  MobAdsNetwork& m = started();
  Record r;
  show(m, tw->createObject("Owner"), r);
  // The network reports a broken player on a later frame, unlike the refusals that fail inside the
  // call. A caller therefore cannot read the result right after the show.
  EXPECT_EQ(r.fail, 0);
  tw.frames(2);
  EXPECT_EQ(r.fail, 1);
  EXPECT_TRUE(tw.logged("RewardedAdFailedToShow event received with message: The player broke."));
  // The mediator takes the next call again.
  Record next;
  show(m, tw->createObject("Owner2"), next);
  EXPECT_EQ(next.fail, 1);
}

TEST_F(FormatsTest, RewardedInterstitialShowsRewardsAndReloads) {
  MobAdsNetwork& m = started();
  m.ShowRewardedInterstitialAd();
  tw.seconds(2);
  for (const char* line :
       {"Rewarded interstitial ad has presented.", "Rewarded interstitial ad has received a paid event.",
        "Reward Interstitial", "Rewarded interstitial ad has dismissed presentation."})
    EXPECT_TRUE(tw.logged(line)) << line;
  // One load comes from start-up and one follows the dismissal.
  EXPECT_EQ(calls(NetworkKind::Main, "rewardedInterstitial.load"), 2);

  // A second world with no fill at all covers the case where no ad ever arrived.
  AdFixture f;
  f.set(NetworkKind::Main, "fill", "no");
  MobAdsNetwork& none = f.addMediator();
  f.tw.seconds(0.5);
  EXPECT_TRUE(f.tw.logged("Rewarded Interstitial Ad Not Loaded"));
  none.ShowRewardedInterstitialAd();
  EXPECT_TRUE(f.tw.logged("Rewarded Interstitial ad is not ready yet"));
  // The failed start-up load is the first. The show that found nothing ready requests the second
  // inside the call, as no frame runs in between.
  EXPECT_EQ(f.calls(NetworkKind::Main, "rewardedInterstitial.load"), 2);
}

TEST_F(FormatsTest, ARewardedInterstitialThatFailedToPresentIsReplacedAtTheNextShow) {
  MobAdsNetwork& m = started();
  // Only one full-screen ad can be up at a time, so the rewarded ad makes the interstitial fail to
  // present.
  m.ShowRewardedAd();  // another ad on screen
  tw.frames(2);
  m.ShowRewardedInterstitialAd();
  tw.frames(2);
  EXPECT_TRUE(tw.logged("Rewarded interstitial ad has failed to present."));
  tw.seconds(2);
  // The ad that failed to present is not offered again. This show only reports that and requests a
  // new one, which has half a second to load before the show that succeeds.
  m.ShowRewardedInterstitialAd();
  EXPECT_TRUE(tw.logged("Rewarded Interstitial ad is not ready yet"));
  tw.seconds(0.5);
  m.ShowRewardedInterstitialAd();
  tw.seconds(2);
  EXPECT_TRUE(tw.logged("Rewarded interstitial ad has dismissed presentation."));
}

TEST_F(FormatsTest, AnAppOpenAdShowsUpToFourHoursAfterItLoaded) {
  using namespace std::chrono;
  struct Case {
    minutes age;
    bool shown;
  };
  // The ages come to 0, 239 and 240 minutes. The limit itself is excluded: an ad exactly four
  // hours old no longer shows.
  for (const Case& c : {Case{minutes(0), true}, Case{hours(3) + minutes(59), true}, Case{hours(4), false}}) {
    SCOPED_TRACE(c.age.count());
    AdFixture f;
    // Any fixed moment would do. The clock moves only when the test adds to now, so the frames
    // that run do not add to the ad's age.
    auto now = system_clock::time_point(hours(24 * 20000));
    // The clock has to be in place before the ad loads, because the load time is what the age is
    // measured from. The lambda reads now by reference, so adding to it later moves the app's
    // clock.
    f.tw->app().setClock([&now] { return now; });
    MobAdsNetwork& m = f.addMediator([](MobAdsNetwork& m) { m.appOpenAdUsed = true; });
    f.tw.seconds(0.5);
    now += c.age;
    EXPECT_EQ(m.IsAppOpenAdAvailable(), c.shown);
    m.ShowAppOpenAd();
    f.tw.frames(2);
    EXPECT_EQ(f.tw.logged("Displayed app open ad"), c.shown);
    m.ShowAppOpenAd();  // while it is on screen: nothing more
    f.tw.seconds(6);
    // Two show calls were made, yet at most one reaches the network: the second finds the first ad
    // on screen, or both find it too old.
    EXPECT_EQ(f.calls(NetworkKind::Main, "show"), c.shown ? 1 : 0);
    EXPECT_EQ(f.tw.logged("Closed app open ad"), c.shown);
    EXPECT_EQ(f.tw.logged("Recorded ad impression"), c.shown);
    // A dismissal loads the next one; a stale ad is kept, not reloaded.
    EXPECT_EQ(f.calls(NetworkKind::Main, "appOpen.portrait.load"), c.shown ? 2 : 1);
  }
}

TEST_F(FormatsTest, AppOpenFailuresAreLoggedWithTheirReason) {
  set(NetworkKind::Main, "fill", "no");
  addMediator([](MobAdsNetwork& m) { m.appOpenAdUsed = true; });
  tw.seconds(0.5);
  EXPECT_TRUE(tw.logged("Failed to load the ad. (reason: No fill.)"));
}

TEST_F(FormatsTest, TheNativePanelFillsOnTheFrameAfterTheAdArrives) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.customBannerUsed = false; });
  platform::GameObject& panel = tw->createObject("Panel");
  // The texts and images are children of the panel, so they appear and disappear with it.
  auto& headline = tw->createObject("Headline", &panel.transform()).addComponent<platform::Text>();
  auto& cta = tw->createObject("Cta", &panel.transform()).addComponent<platform::Text>();
  auto& advertiser = tw->createObject("Advertiser", &panel.transform()).addComponent<platform::Text>();
  auto& icon = tw->createObject("Icon", &panel.transform()).addComponent<platform::RawImage>();
  auto& choices = tw->createObject("Choices", &panel.transform()).addComponent<platform::RawImage>();
  // The references are set before the first frame, as start-up already uses the panel to switch it
  // off.
  m.adNativePanel = panel;
  m.adHeadline = headline;
  m.adCallToAction = cta;
  m.adAdvertiser = advertiser;
  m.adIcon = icon;
  m.adChoices = choices;
  tw.frames(1);
  EXPECT_FALSE(panel.activeSelf()) << "switched off at start-up";
  while (!tw.logged("Native ad loaded.")) tw.frames(1);
  // The loop above stops on the very frame that logs the load, so the text must still be empty
  // here. The handler leaves the filling to the next frame's update.
  EXPECT_TRUE(headline.text.empty()) << "the handler touches no UI";
  tw.frames(1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(headline.text.empty());
  EXPECT_FALSE(cta.text.empty());
  EXPECT_FALSE(advertiser.text.empty());
  EXPECT_FALSE(icon.texture.empty());
  EXPECT_FALSE(choices.texture.empty());
}

TEST_F(FormatsTest, NativeFailuresRetryOnceEveryFiveSecondsWhileOnline) {
  set(NetworkKind::Main, "fill", "no", "ca-app-pub-3940256099942544/2247696110");
  addMediator();
  tw.seconds(0.5);
  EXPECT_EQ(calls(NetworkKind::Main, "native.load"), 1);
  // That makes 5 s since start-up, but the five seconds count from the failure, which came a
  // little later. The retry falls between 5 and 6 s.
  tw.seconds(4.5);
  EXPECT_EQ(calls(NetworkKind::Main, "native.load"), 1);
  tw.seconds(1);
  EXPECT_EQ(calls(NetworkKind::Main, "native.load"), 2);
  setOnline(false);
  tw.seconds(20);
  // Twenty seconds would have room for four more retries, making 6 requests. One more is allowed
  // for, in case a retry was already under way when the connection dropped.
  EXPECT_LE(calls(NetworkKind::Main, "native.load"), 3) << "offline the requests stop";
}

}  // namespace
