/*
 * Runs the mediator against a scripted ad network and checks its start-up, banners, interstitial
 * rotation, fallback to the secondary network and store link. A test scripts the network and sets
 * the mediator's fields first, then steps time and reads back the log, the recorded ad calls and
 * the banners on screen. Initialisation and loading take time, so a call made right after
 * addMediator arrives before the network is ready, and waits of half a second usually cover both.
 * The recorded calls keep their order, which the start-up and rotation tests rely on. The rotation
 * tests build on the same fixture with units that find no fill.
 */
#include "ads/mob_ads_network.h"

#include <gtest/gtest.h>

#include <limits>

#include "ads/ad_fixture.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/main_network.h"
#include "ui/parental_gate.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

// The top banner and the custom banner both use this unit, so a setting made for it affects the
// two of them.
const std::string kBanner = "ca-app-pub-3940256099942544/6300978111";

struct MobAdsNetworkTest : ::testing::Test, AdFixture {
  // The top banner's state on screen, read every frame for the given time.
  bool bannerEverVisible(double seconds) {
    // Time is stepped at 60 frames a second, so 0.5 s means 30 checks, and a banner that flashes
    // up for a single frame is still caught. Only the top position counts, which leaves out the
    // custom banner.
    bool seen = false;
    for (int i = 0; i < int(seconds * 60); ++i) {
      tw.frames(1);
      for (auto* b : ads.main().visibleBanners()) seen |= b->position() == platform::ads::AdPosition::Top;
    }
    return seen;
  }
  // Reads the present moment without running a frame, for checks that a call takes effect at once.
  bool topBannerVisible() {
    for (auto* b : ads.main().visibleBanners())
      if (b->position() == platform::ads::AdPosition::Top) return true;
    return false;
  }
};

TEST_F(MobAdsNetworkTest, StartLogsThePackageNameOrAsksForOne) {
  struct Case {
    std::string packageName;
    std::string line;
  };
  for (const Case& c : {Case{"", "error: Enter a valid package name in inspector view!"},
                        Case{"com.example.house", "Package Name IS :com.example.house"}}) {
    AdFixture f;
    f.addMediator([&](MobAdsNetwork& m) { m.PackageName = c.packageName; });
    f.tw.frames(1);
    EXPECT_TRUE(f.tw.logged(c.line)) << c.line;
  }
}

TEST_F(MobAdsNetworkTest, CompletionRequestsTheSwitchedOnFormatsInOrder) {
  // Two units are listed, but start-up creates an interstitial for the first one only. The second
  // waits for its turn in the rotation.
  addMediator([](MobAdsNetwork& m) { m.InterstitialIds = {"inter-a", "inter-b"}; });
  tw.seconds(0.5);
  ASSERT_TRUE(MobAdsNetwork::instance->initialized);
  std::vector<std::string> created;
  for (const auto& c : ads.calls())
    if (c.operation.ends_with(".create")) created.push_back(c.operation + " " + c.unit);
  // The banner unit appears twice because the top banner comes first and the custom banner second.
  EXPECT_EQ(created, (std::vector<std::string>{"banner.create " + kBanner, "banner.create " + kBanner,
                                               "interstitial.create inter-a",
                                               "rewarded.create ca-app-pub-3940256099942544/5224354917"}));
  // Then the formats loaded statically or through a loader, in the same order.
  std::vector<std::string> loads;
  // The prefix test for interstitial drops the plain format only. The rewarded interstitial's
  // operation begins with "rewarded" and stays in the list.
  for (const auto& c : ads.calls())
    if (c.operation.ends_with(".load") && !c.operation.starts_with("banner") &&
        !c.operation.starts_with("interstitial"))
      loads.push_back(c.operation);
  EXPECT_EQ(loads, (std::vector<std::string>{"rewarded.load", "rewardedInterstitial.load",
                                             "appOpen.portrait.load", "native.load"}));
  EXPECT_TRUE(ads.main().iosAppPauseOnBackground());
  // The custom banner is the medium rectangle at the bottom left.
  auto visible = ads.main().visibleBanners();
  // Banners are listed in the order they were created, so index 1 is the custom one.
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[1]->size(), platform::ads::AdSize::MediumRectangle);
  EXPECT_EQ(visible[1]->position(), platform::ads::AdPosition::BottomLeft);
}

TEST_F(MobAdsNetworkTest, SwitchedOffFormatsAreNotRequested) {
  addMediator([](MobAdsNetwork& m) {
    m.customBannerUsed = false;
    m.intersitialUsed = false;
  });
  tw.seconds(0.5);
  // The one banner left is the top banner, which stays on by default.
  EXPECT_EQ(calls(NetworkKind::Main, "banner.create"), 1);
  EXPECT_EQ(calls(NetworkKind::Main, "interstitial.create"), 0);
}

TEST_F(MobAdsNetworkTest, HideBeforeInitialisationNeverShowsTheBanner) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.customBannerUsed = false; });
  // No frame has run, so the wish to hide has to be remembered until there is a banner to apply it
  // to.
  m.HideBanner();
  EXPECT_FALSE(bannerEverVisible(1));
  // Hiding does not cancel the request: the banner is created and loaded, and merely kept off the
  // screen.
  EXPECT_EQ(calls(NetworkKind::Main, "banner.create"), 1);
  EXPECT_TRUE(tw.logged("HandleAdLoaded event received"));
  // Shown later on request, without a second banner.
  m.ShowBanner();
  // No frame runs after ShowBanner, so the loaded banner must appear within the call.
  EXPECT_TRUE(topBannerVisible());
  EXPECT_EQ(calls(NetworkKind::Main, "banner.create"), 1);
}

TEST_F(MobAdsNetworkTest, TwoShowsBeforeLoadMakeOneBanner) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.customBannerUsed = false; });
  // The three shows fall before the first frame, during initialisation and during loading. None of
  // them may create a banner of its own, as two would lie on top of each other.
  m.ShowBanner();
  tw.frames(1);
  m.ShowBanner();
  tw.seconds(0.15);  // initialised, banner still loading
  ASSERT_TRUE(m.initialized);
  m.ShowBanner();
  EXPECT_FALSE(topBannerVisible());
  tw.seconds(0.2);
  EXPECT_TRUE(topBannerVisible());
  EXPECT_EQ(calls(NetworkKind::Main, "banner.create"), 1);
  EXPECT_EQ(tw.countLogged("HandleAdLoaded event received"), 1);
}

TEST_F(MobAdsNetworkTest, TheLastWishBeforeLoadingWins) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.customBannerUsed = false; });
  // By now the network has initialised and the banner is still loading, so the three calls that
  // follow only change what happens when it arrives.
  tw.seconds(0.15);
  m.HideBanner();
  m.ShowBanner();
  m.HideBanner();
  EXPECT_FALSE(bannerEverVisible(0.5));
}

TEST_F(MobAdsNetworkTest, BannerFailureIsLoggedAndNotRetried) {
  set(NetworkKind::Main, "load-error", "Internal error.", kBanner);
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.intersitialUsed = false; });
  tw.seconds(0.5);
  // One line comes from the top banner and one from the custom banner, as they share the failing
  // unit.
  EXPECT_EQ(tw.countLogged("HandleFailedToReceiveAd event received with message: Internal error."), 2);
  m.ShowBanner();
  m.ShowCustomBanner();
  tw.seconds(0.5);
  // The count stays at the two start-up loads, so showing a failed banner does not request it
  // again.
  EXPECT_EQ(calls(NetworkKind::Main, "banner.load"), 2);
}

TEST_F(MobAdsNetworkTest, OfflineStartRetriesEveryFiveRealSecondsWithoutStacking) {
  setOnline(false);
  MobAdsNetwork& m = addMediator();
  // With game time stopped, a retry that waited on scaled time would never come due. The wait has
  // to use real time.
  tw->time().timeScale = 0;
  tw.frames(1);
  for (int i = 0; i < 5; ++i) m.InitializeAds();  // main menu, consent panel...: still one retry pending
  tw.seconds(4.9);
  EXPECT_EQ(calls(NetworkKind::Main, "initialize"), 0);
  tw.seconds(10.2);  // retries at 5 and 10 s, each finding the device offline
  // The five extra calls and the retries so far have left one routine. If calls stacked, each
  // would go on retrying by itself.
  EXPECT_EQ(m.runningRoutines(), 1);
  setOnline(true);
  tw.seconds(4.8);  // the next retry is 5 s after the last one
  // The waits add up to 4.9 + 10.2 + 4.8 = 19.9 s, just short of the retry due at about 20 s.
  // Coming back online does not bring it forward; the next 0.3 s reaches it.
  EXPECT_EQ(calls(NetworkKind::Main, "initialize"), 0);
  tw.seconds(0.3);
  EXPECT_EQ(calls(NetworkKind::Main, "initialize"), 1);
  tw.seconds(0.5);
  EXPECT_TRUE(m.initialized);
  // The flag that marks a start under way is cleared once it completes, and no retry is left
  // running.
  EXPECT_FALSE(m.initializedCalled);
  EXPECT_EQ(m.runningRoutines(), 0);
}

TEST_F(MobAdsNetworkTest, EveryRequestDeclaresAChildAudience) {
  for (int consent : {0, 1}) {
    AdFixture f;
    // Consent is stored before the mediator is added, so it is in place for the first request.
    f.tw->settings().setInt("ConsentSet", consent);
    f.addMediator();
    f.tw.seconds(0.5);
    // Makes sure there is something to check, as the loop below would pass on an empty list.
    ASSERT_GE(f.ads.calls().size(), 4u);
    for (const auto& c : f.ads.calls()) {
      // Only the initialisation and the loads carry the audience that matters here, so creates and
      // other operations are skipped.
      if (c.operation != "initialize" && !c.operation.ends_with(".load")) continue;
      EXPECT_TRUE(c.audience.childDirected) << c.operation;
      EXPECT_TRUE(c.audience.underAgeOfConsent) << c.operation;
      EXPECT_EQ(c.audience.maxAdContentRating, "G") << c.operation;
      // Consent changes this one field. The child audience and the G rating hold whether or not
      // consent was given.
      EXPECT_EQ(c.audience.nonPersonalizedAds, consent == 0) << c.operation;
    }
  }
}

// --- interstitial rotation ---------------------------------------------------------------------

struct InterstitialRotationTest : MobAdsNetworkTest {
  MobAdsNetwork& mediator(std::vector<std::string> units) {
    for (const auto& u : units) set(NetworkKind::Main, "fill", "no", u);
    MobAdsNetwork& m = addMediator([&](MobAdsNetwork& m) {
      m.InterstitialIds = units;
      m.bannerUsed = m.customBannerUsed = false;
    });
    // Start-up already tries the first unit, so mediator() returns with one failed load made and
    // the counter at 1.
    tw.seconds(0.5);
    return m;
  }
  void showAndSettle(MobAdsNetwork& m) {
    m.ShowInterstitial();
    // The answer must arrive before the next show, because the counter moves on when a load fails.
    tw.seconds(0.5);
  }
};

TEST_F(InterstitialRotationTest, ThreeFailingUnitsAreTriedOneStepPerShowAndASuccessGoesBackToTheFirst) {
  MobAdsNetwork& m = mediator({"u0", "u1", "u2"});
  EXPECT_EQ(m.interstitialCounter, 1);
  for (int i = 0; i < 3; ++i) showAndSettle(m);
  // Start-up loads u0, then the three shows load u1, u2 and u0 again, while the counter goes 1, 2,
  // 0, 1. That makes four failures and leaves u1 next.
  EXPECT_EQ(interstitialLoads(), (std::vector<std::string>{"u0", "u1", "u2", "u0"}));
  EXPECT_EQ(tw.countLogged("HandleInterstitialFailedToLoad event received with message: No fill."), 4);
  set(NetworkKind::Main, "fill", "yes", "u1");
  showAndSettle(m);
  EXPECT_TRUE(tw.logged("HandleInterstitialLoaded event received"));
  // A success resets the counter instead of advancing it, so the next load begins with the
  // preferred unit again.
  EXPECT_EQ(m.interstitialCounter, 0);
  EXPECT_EQ(interstitialLoads().back(), "u1");
}

TEST_F(InterstitialRotationTest, OneUnitWrapsToItself) {
  MobAdsNetwork& m = mediator({"only"});
  // The counter moves to 1 although the list ends at index 0. The next load has to treat that as
  // out of range and start at 0.
  EXPECT_EQ(m.interstitialCounter, 1);
  showAndSettle(m);
  EXPECT_EQ(interstitialLoads(), (std::vector<std::string>{"only", "only"}));
}

TEST_F(InterstitialRotationTest, ACounterOutsideTheListStartsAgainAtThePreferredUnit) {
  MobAdsNetwork& m = mediator({"u0", "u1", "u2"});
  // Covers both sides of the list: 3 is the first index past its end, and the lowest int is a
  // value that cannot be negated without overflow.
  for (const int counter : {-1, -7, std::numeric_limits<int>::min(), 3, 99}) {
    SCOPED_TRACE(counter);
    m.interstitialCounter = counter;
    showAndSettle(m);
    EXPECT_EQ(interstitialLoads().back(), "u0");
    EXPECT_EQ(m.interstitialCounter, 1) << "u0 found no fill, so u1 is next";
  }
}

TEST_F(InterstitialRotationTest, AFourthUnitIsNeverTried) {
  MobAdsNetwork& m = mediator({"u0", "u1", "u2", "u3"});
  // Start-up and seven shows make eight loads: u0, u1, u2, u0, u1, u2, u0, u1. The rotation passes
  // the place where u3 would come twice.
  for (int i = 0; i < 7; ++i) showAndSettle(m);
  for (const auto& unit : interstitialLoads()) EXPECT_NE(unit, "u3");
  EXPECT_EQ(interstitialLoads().size(), 8u);
}

TEST_F(MobAdsNetworkTest, ALoadedInterstitialShowsAndReloadsWhenClosed) {
  set(NetworkKind::Main, "length", "1");
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.bannerUsed = m.customBannerUsed = false; });
  // The secondary network is present so that the last check can prove it was left alone.
  addQuillo();
  tw.seconds(0.5);
  m.ShowInterstitial();
  tw.frames(2);
  EXPECT_TRUE(tw.logged("HandleInterstitialOpened event received"));
  EXPECT_TRUE(ads.presenter().showing());
  tw.seconds(1);
  EXPECT_TRUE(tw.logged("HandleInterstitialClosed event received"));
  // The first load comes from start-up, the second from the close.
  EXPECT_EQ(interstitialLoads().size(), 2u);
  EXPECT_EQ(calls(NetworkKind::Secondary, "show"), 0);
}

TEST_F(MobAdsNetworkTest, ShowWhileLoadingRestartsTheLoadAndFallsBack) {
  set(NetworkKind::Main, "latency", "1");
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.bannerUsed = m.customBannerUsed = false; });
  addQuillo();
  tw.seconds(0.5);
  // With a latency of 1 s the first interstitial is still loading at this point.
  ASSERT_EQ(interstitialLoads().size(), 1u);
  m.ShowInterstitial();
  // The unfinished interstitial is destroyed and replaced, and the secondary network is asked in
  // the same call, so the player does not wait for the new load.
  EXPECT_EQ(calls(NetworkKind::Main, "interstitial.destroy"), 1);
  EXPECT_EQ(interstitialLoads().size(), 2u);
  EXPECT_EQ(calls(NetworkKind::Secondary, "show", "Interstitial_Android"), 1);
  // Long enough for both loads to have answered, so a late event from the destroyed one would make
  // the count 2.
  tw.seconds(1.5);
  // Only the new interstitial answers.
  EXPECT_EQ(tw.countLogged("HandleInterstitialLoaded event received"), 1);
}

TEST_F(MobAdsNetworkTest, BeforeInitialisationOrOfflineTheShowGoesStraightToTheSecondaryNetwork) {
  setOnline(false);
  MobAdsNetwork& m = addMediator();
  addQuillo();
  tw.frames(1);
  m.ShowInterstitial();
  // Without a connection the mediator does not even request a load before it falls back.
  EXPECT_EQ(interstitialLoads().size(), 0u);
  EXPECT_EQ(calls(NetworkKind::Secondary, "show"), 1);
}

TEST_F(MobAdsNetworkTest, ASecondMediatorDestroysItselfAndTheFirstKeepsItsState) {
  MobAdsNetwork& first = addMediator();
  tw.seconds(0.5);
  // A value start-up would not leave behind, so a reset by the second mediator would be noticed.
  first.interstitialCounter = 2;
  addMediator([](MobAdsNetwork& m) { m.PackageName = "second"; });
  tw.frames(2);
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
  EXPECT_EQ(tw->findObjectsOfType<MobAdsNetwork>(true).size(), 1u);
  EXPECT_EQ(first.interstitialCounter, 2);
  // The duplicate must be gone before its start code runs, or it would log its own package name
  // and initialise the network again.
  EXPECT_FALSE(tw.logged("Package Name IS :second"));
  EXPECT_EQ(calls(NetworkKind::Main, "initialize"), 1);
}

TEST_F(MobAdsNetworkTest, AnEmptyUnitListLoadsNothingAndSaysSo) {
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.InterstitialIds.clear(); });
  tw.seconds(0.5);
  m.ShowInterstitial();
  // A direct call with an index must also cope with the empty list rather than read from it.
  m.LoadInterstitial(3);
  EXPECT_EQ(interstitialLoads().size(), 0u);
  EXPECT_TRUE(tw.logged("error: MobAdsNetwork: InterstitialIds is empty, no interstitial can load"));
}

TEST_F(MobAdsNetworkTest, RateUsOpensTheStorePageWithTheIdentifierEncodedWithTheGateOff) {
  tw->app().setReplayRun(true);  // the key switches the check off in replay runs only
  tw->settings().setInt(std::string(ParentalGate::kOffKey), 1);
  MobAdsNetwork& m = addMediator([](MobAdsNetwork& m) { m.PackageName = "com.play house&x=1"; });
  m.RateUs();
  // The space becomes %20, & becomes %26 and = becomes %3D. Unencoded, the & would end the id and
  // begin another query parameter.
  EXPECT_EQ(tw->app().openedUrls(), std::vector<std::string>{"market://details?id=com.play%20house%26x%3D1"});
}

TEST_F(MobAdsNetworkTest, RateUsOpensNothingUntilAGrownUpPassesTheGate) {
  MobAdsNetwork& m = addMediator();
  m.RateUs();
  tw.frames(2);
  ASSERT_TRUE(ParentalGate::instance);
  EXPECT_TRUE(tw->app().openedUrls().empty());
  // Loops over a copy of the sequence, so the gate may change its own while the keys are pressed.
  // The check inside runs before each key, so even with one digit left nothing has opened.
  for (int digit : std::vector<int>(ParentalGate::instance->sequence())) {
    EXPECT_TRUE(tw->app().openedUrls().empty());
    ParentalGate::instance->KeyPressed(digit);
  }
  tw.frames(1);
  EXPECT_EQ(tw->app().openedUrls(),
            std::vector<std::string>{"market://details?id=com.playhouse.pretendplay"});
  // Closed without passing: nothing opens.
  m.RateUs();
  tw.frames(1);
  ParentalGate::instance->Close();
  tw.frames(1);
  // The one address is from the pass above; closing the gate added none.
  EXPECT_EQ(tw->app().openedUrls().size(), 1u);
}

}  // namespace
