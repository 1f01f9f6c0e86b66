/*
 * Exercises the main ad network through each of its ad formats, from request to answer to
 * presentation, and ends with the audience check it shares with the secondary network. Requests
 * are queued and answered on later frames, so the tests ask, let simulated time pass and then
 * compare the recorded events. Full-screen formats share one presenter, which holds the ad on
 * screen, its remaining time and its close button. Settings made through the ad config choose
 * latency, failures, length and outcome, and have to be in place before the step they affect.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_networks.h"
#include "platform/ads/app_open_ad.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/native_ad.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/ads/rewarded_interstitial_ad.h"
#include "platform/ads/secondary_network.h"
#include "platform/app_services.h"
#include "support/test_world.h"

using namespace platform;
using platform::ads::AdError;
using platform::ads::AdLoader;
using platform::ads::AdNetworks;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdSize;
using platform::ads::AdValue;
using platform::ads::AppOpenAd;
using platform::ads::Audience;
using platform::ads::BannerView;
using platform::ads::childAudience;
using platform::ads::InitializationError;
using platform::ads::InitializationStatus;
using platform::ads::InterstitialAd;
using platform::ads::LoadAdError;
using platform::ads::LoadError;
using platform::ads::nameOf;
using platform::ads::NativeAd;
using platform::ads::NetworkKind;
using platform::ads::Reward;
using platform::ads::RewardedAd;
using platform::ads::RewardedInterstitialAd;
using platform::ads::ScreenOrientation;

namespace {

// The audience every request of the game declares; the networks refuse any other.
const AdRequest kChildren{childAudience(false)};

// The fixture's name hides the network class of the same name, which is why the network member
// spells out its full namespace. The world comes first because the members after it refer into it.
struct MainNetwork : ::testing::Test {
  testing_support::TestWorld tw;
  AdNetworks& ads = tw->ads();
  platform::ads::MainNetwork& network = ads.main();
  GameObject& owner = tw->createObject("Owner");
  std::vector<std::string> events;

  // An ASSERT in a void helper returns from the helper alone: a refused setting marks the test as
  // failed, but the test body goes on. Without a unit the value becomes the network's default.
  void set(const std::string& key, const std::string& value, std::optional<std::string> unit = std::nullopt) {
    ASSERT_FALSE(ads.config().set(NetworkKind::Main, unit, key, value));
  }
  void note(const std::string& e) { events.push_back(e); }
};

TEST_F(MainNetwork, AnswersComeOnALaterFrameAfterTheirLatencyInRealTime) {
  set("latency", "1");
  InterstitialAd ad(network, "u");
  ad.onAdLoaded.subscribe(owner, [&] { note("loaded"); });
  tw->time().timeScale = 0;
  ad.loadAd(kChildren);
  // loadAd must not call back before it returns, whatever the latency.
  EXPECT_TRUE(events.empty());
  // The answer is due after 1 s: nothing has come at 0.9 s and it is there at 1.1 s. The game's
  // time scale is 0 throughout, so a latency counted in game time would leave the ad waiting for
  // good.
  tw.seconds(0.9);
  EXPECT_TRUE(events.empty());
  tw.seconds(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad.isLoaded());
}

TEST_F(MainNetwork, LoadsFailAsConfiguredOrWhenOffline) {
  struct Case {
    std::string key, value;
    bool online;
    std::string message;
  };
  // The offline case sets fill to yes, so the missing connection is the one reason left for its
  // failure. A world of its own per case keeps settings and reachability from carrying over.
  for (const Case& c :
       {Case{"fill", "no", true, "No fill."}, Case{"load-error", "Internal error.", true, "Internal error."},
        Case{"fill", "yes", false, "Network error: the device is offline."}}) {
    testing_support::TestWorld w;
    ASSERT_FALSE(w->ads().config().set(NetworkKind::Main, "u", c.key, c.value));
    if (!c.online) w->app().setReachability(Reachability::NotReachable);
    GameObject& o = w->createObject("Owner");
    BannerView banner(w->ads().main(), "u", AdSize::Banner, AdPosition::Top);
    std::string failure;
    banner.onAdFailedToLoad.subscribe(o, [&](const LoadAdError& e) { failure = e.message; });
    banner.loadAd(kChildren);
    w.seconds(1);
    EXPECT_EQ(failure, c.message);
    // A main banner shows itself once loaded, so a failed load has to leave it invisible.
    EXPECT_FALSE(banner.visible());
  }
}

TEST_F(MainNetwork, OfflineInitialisationNeverCompletes) {
  tw->app().setReachability(Reachability::NotReachable);
  bool done = false;
  network.initialize(owner, kChildren.audience, [&](const InitializationStatus&) { done = true; });
  // Reachability counts at the moment of the call: coming back online does not revive the request
  // made offline, and a second initialize is needed.
  tw->app().setReachability(Reachability::ViaCarrierData);
  tw.seconds(2);
  EXPECT_FALSE(done);
  EXPECT_FALSE(network.initialized());
  network.initialize(owner, kChildren.audience, [&](const InitializationStatus&) { done = true; });
  tw.seconds(1);
  EXPECT_TRUE(done);
}

TEST_F(MainNetwork, AnAnswerForADestroyedAdOrOwnerIsDropped) {
  auto ad = std::make_unique<InterstitialAd>(network, "u");
  ad->onAdLoaded.subscribe(owner, [&] { note("loaded"); });
  ad->loadAd(kChildren);
  bool initialised = false;
  GameObject& gone = tw->createObject("Gone");
  network.initialize(gone, kChildren.audience, [&](const InitializationStatus&) { initialised = true; });
  // The two are the interstitial's load and the initialisation, both still waiting for their
  // latency.
  EXPECT_EQ(ads.dispatcher().pending(), 2);
  // The ad goes while its subscriber lives on, and next the initialisation's owner goes while the
  // network lives on, so both ways of losing a receiver are covered.
  ad.reset();
  tw->destroy(gone);
  tw.seconds(1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(initialised);
  // Dropped answers leave the queue too; they do not stay behind as pending.
  EXPECT_EQ(ads.dispatcher().pending(), 0);
}

TEST_F(MainNetwork, ARewardedAdRewardsOnlyAPlayerWhoWatchesToTheEnd) {
  struct Case {
    std::string outcome;
    std::vector<std::string> events;
    double closedAfter;
  };
  // A player who completes stays for the full length of 2 s, while skip and close both leave when
  // the close button appears at 1 s and earn no reward.
  for (const Case& c : {Case{"complete", {"opening", "reward", "closed"}, 2},
                        Case{"skip", {"opening", "closed"}, 1}, Case{"close", {"opening", "closed"}, 1}}) {
    testing_support::TestWorld w;
    AdNetworks& a = w->ads();
    ASSERT_FALSE(a.config().set(NetworkKind::Main, std::nullopt, "length", "2"));
    ASSERT_FALSE(a.config().set(NetworkKind::Main, std::nullopt, "close-after", "1"));
    ASSERT_FALSE(a.config().set(NetworkKind::Main, std::nullopt, "outcome", c.outcome));
    GameObject& o = w->createObject("Owner");
    std::vector<std::string> seen;
    RewardedAd ad(a.main(), "r");
    ad.onAdOpening.subscribe(o, [&] { seen.push_back("opening"); });
    ad.onUserEarnedReward.subscribe(o, [&](const Reward&) { seen.push_back("reward"); });
    ad.onAdClosed.subscribe(o, [&] { seen.push_back("closed"); });
    ad.loadAd(kChildren);
    w.seconds(1);
    ASSERT_TRUE(ad.isLoaded());
    ad.show();
    // Showing uses the ad up, so it stops counting as loaded at once and not when it closes.
    EXPECT_FALSE(ad.isLoaded());
    // Brackets the closing time: for "complete" the ad is still up at 1.9 s and gone at 2.1 s, for
    // the other two at 0.9 s and 1.1 s.
    w.seconds(c.closedAfter - 0.1);
    EXPECT_TRUE(a.presenter().showing()) << c.outcome;
    w.seconds(0.2);
    EXPECT_FALSE(a.presenter().showing()) << c.outcome;
    EXPECT_EQ(seen, c.events) << c.outcome;
  }
}

TEST_F(MainNetwork, FullScreenAdsThatCannotShowReportIt) {
  set("show-error", "The player broke.", "broken");
  // The show-error above is set for the unit "broken" alone, so the ad for "r" fails for its own
  // reason: it was never loaded.
  RewardedAd notLoaded(network, "r");
  RewardedAd broken(network, "broken");
  std::vector<std::string> failures;
  for (RewardedAd* ad : {&notLoaded, &broken})
    ad->onAdFailedToShow.subscribe(owner, [&](const AdError& e) { failures.push_back(e.message); });
  broken.loadAd(kChildren);
  tw.seconds(1);
  notLoaded.show();
  broken.show();
  tw.frames(1);
  // Failures arrive in the order of the show calls, and neither ad reaches the presenter.
  EXPECT_EQ(failures, (std::vector<std::string>{"The ad is not loaded.", "The player broke."}));
  EXPECT_FALSE(ads.presenter().showing());
}

TEST_F(MainNetwork, OneFullScreenAdAtATime) {
  InterstitialAd first(network, "a");
  RewardedAd second(network, "b");
  std::string failure;
  second.onAdFailedToShow.subscribe(owner, [&](const AdError& e) { failure = e.message; });
  first.loadAd(kChildren);
  second.loadAd(kChildren);
  tw.seconds(1);
  first.show();
  // Both ads are loaded, so the refusal can come just from the first one holding the screen. The
  // first must stay there undisturbed.
  second.show();
  tw.frames(1);
  EXPECT_EQ(failure, "Another ad is on screen.");
  EXPECT_EQ(ads.presenter().view()->unit, "a");
}

TEST_F(MainNetwork, TheCloseButtonWorksOnlyOnceItAppears) {
  set("length", "4");
  set("close-after", "2");
  InterstitialAd ad(network, "a");
  ad.onAdClosed.subscribe(owner, [&] { note("closed"); });
  ad.loadAd(kChildren);
  tw.seconds(1);
  ad.show();
  tw.seconds(1);
  ASSERT_TRUE(ads.presenter().view());
  EXPECT_FALSE(ads.presenter().view()->closeVisible);
  // One of the 4 seconds has passed, so about 3 are left; the tolerance covers the frame steps.
  EXPECT_NEAR(ads.presenter().view()->secondsLeft, 3, 0.05);
  // At 1 s the button is not due until 2 s, so this press must be ignored. The same call succeeds
  // once the view says the button is visible, at about 2.1 s.
  ads.presenter().closePressed();
  EXPECT_TRUE(ads.presenter().showing());
  tw.seconds(1.1);
  EXPECT_TRUE(ads.presenter().view()->closeVisible);
  ads.presenter().closePressed();
  EXPECT_FALSE(ads.presenter().showing());
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(MainNetwork, CallbackLoadedFormatsHandOverANewAdOrAnError) {
  set("fill", "no", "empty");
  std::unique_ptr<RewardedInterstitialAd> held;
  std::optional<AdError> error;
  // The ad comes as a unique_ptr and has to be moved out, or it would be destroyed with the
  // callback's argument. The second argument carries the error, which is read just in the failing
  // case below.
  RewardedInterstitialAd::load(network, owner, "ri", kChildren, [&](auto ad, auto) { held = std::move(ad); });
  RewardedInterstitialAd::load(network, owner, "empty", kChildren, [&](auto ad, auto e) {
    EXPECT_FALSE(ad);
    error = e;
  });
  tw.seconds(1);
  ASSERT_TRUE(held);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No fill.");
  held->onAdDidPresentFullScreenContent.subscribe(owner, [&] { note("presented"); });
  held->onPaidEvent.subscribe(owner, [&](const AdValue&) { note("paid"); });
  held->onAdDidDismissFullScreenContent.subscribe(owner, [&] { note("dismissed"); });
  // Here the reward handler is passed to show and not subscribed as an event. It runs after the ad
  // has been presented and paid, and before the dismissal.
  held->show([&](const Reward&) { note("reward"); });
  // Long enough for the ad to play through to its end with the default length, which the reward
  // depends on.
  tw.seconds(6);
  EXPECT_EQ(events, (std::vector<std::string>{"presented", "paid", "reward", "dismissed"}));

  std::unique_ptr<AppOpenAd> appOpen;
  AppOpenAd::load(network, owner, "open", ScreenOrientation::Portrait, kChildren,
                  [&](auto ad, auto) { appOpen = std::move(ad); });
  tw.seconds(1);
  ASSERT_TRUE(appOpen);
  // The orientation is recorded as part of the call's name, so a request with another orientation
  // would not be counted here.
  EXPECT_EQ(ads.countCalls(NetworkKind::Main, "appOpen.portrait.load", "open"), 1);
  events.clear();
  appOpen->onAdDidPresentFullScreenContent.subscribe(owner, [&] { note("presented"); });
  appOpen->onAdDidRecordImpression.subscribe(owner, [&] { note("impression"); });
  appOpen->onAdDidDismissFullScreenContent.subscribe(owner, [&] { note("dismissed"); });
  appOpen->onAdFailedToPresentFullScreenContent.subscribe(owner, [&](const AdError& e) { note(e.message); });
  appOpen->show();
  tw.seconds(6);
  // One ad object can be presented once. The second show arrives as a failure event rather than a
  // second "presented", and a new ad has to be loaded to show again.
  appOpen->show();
  tw.frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"presented", "impression", "dismissed", "The ad was already used."}));
}

TEST_F(MainNetwork, ANativeAdArrivesWithItsParts) {
  AdLoader loader(network, "n");
  std::shared_ptr<NativeAd> ad;
  // The callback shares ownership of the ad, so the copy kept here outlives it.
  loader.forNativeAd().onNativeAdLoaded.subscribe(owner, [&](std::shared_ptr<NativeAd> a) { ad = a; });
  loader.loadAd(kChildren);
  tw.seconds(1);
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->headlineText().empty());
  EXPECT_FALSE(ad->iconTexture().empty());
  EXPECT_TRUE(ad->registerPart(NativeAd::Part::Headline, &owner));
  // A part without an object is refused and not recorded, which leaves the headline as the one
  // registered part.
  EXPECT_FALSE(ad->registerPart(NativeAd::Part::Icon, nullptr));
  EXPECT_EQ(ad->registeredParts().size(), 1u);
}

// A request or an initialisation that does not declare the child audience is refused, so no call
// site can forget it.
TEST(AdNetworks, WithoutTheChildAudienceEveryInitialisationAndRequestIsRefused) {
  // A default Audience declares nothing. The three after it start from a child audience and spoil
  // one field each, so that a check which overlooked the rating, the child-directed flag or the
  // age of consent would let one of them through.
  const Audience adult{};
  Audience rated = childAudience(false);
  rated.maxAdContentRating = "T";
  Audience notChildDirected = childAudience(true);
  notChildDirected.childDirected = false;
  Audience overAge = childAudience(false);
  overAge.underAgeOfConsent = false;
  for (const Audience& audience : {adult, rated, notChildDirected, overAge}) {
    testing_support::TestWorld tw;
    AdNetworks& ads = tw->ads();
    GameObject& owner = tw->createObject("Owner");
    std::vector<std::string> failures;
    bool mainInitialised = false;
    // This callback has no way to report a failure, so the refusal shows in the flag staying false
    // and in the log. The secondary network has a failed handler and reports there.
    ads.main().initialize(owner, audience, [&](const InitializationStatus&) { mainInitialised = true; });
    ads.secondary().initialize(
        "1", true, audience, owner,
        {.complete = [&] { failures.push_back("secondary initialised"); },
         .failed = [&](InitializationError e,
                       const std::string&) { failures.push_back(std::string(nameOf(e))); }});
    BannerView banner(ads.main(), "b", AdSize::Banner, AdPosition::Top);
    banner.onAdFailedToLoad.subscribe(owner, [&](const LoadAdError& e) { failures.push_back(e.message); });
    banner.loadAd({audience});
    // The secondary network is not initialised at this point, yet the refusal it gives and logs is
    // the one about the audience.
    ads.secondary().load("u", audience, owner,
                         {.loaded = [&](const std::string&) { failures.push_back("loaded"); },
                          .failed = [&](const std::string&, LoadError e,
                                        const std::string&) { failures.push_back(std::string(nameOf(e))); }});
    ads.secondary().bannerLoad("banner", audience, owner,
                               {.error = [&](const std::string& m) { failures.push_back("banner: " + m); }});
    tw.seconds(2);
    const std::string why =
        "refused: the audience is not declared child-directed, under the age of consent and rated G";
    EXPECT_FALSE(mainInitialised);
    EXPECT_FALSE(ads.main().initialized());
    EXPECT_FALSE(ads.secondary().isInitialized());
    EXPECT_FALSE(banner.loaded());
    // The entries follow the order of the calls: secondary initialisation, main banner, secondary
    // load, secondary banner. The handlers for success would add entries of their own, so the
    // comparison also proves that none of them ran.
    EXPECT_EQ(failures,
              (std::vector<std::string>{"INVALID_ARGUMENT", why, "INVALID_ARGUMENT", "banner: " + why}));
    // Each refusal is logged as an error naming the network, the call and, for requests, the unit,
    // so the call site can be found even where no handler is given.
    for (const char* line : {"Main ad network: initialize ", "Secondary ad network: initialize ",
                             "Main ad network: banner.load of b ", "Secondary ad network: load of u ",
                             "Secondary ad network: banner.load of banner "})
      EXPECT_TRUE(tw.logged("error: " + std::string(line) + why)) << line;
  }
}

}  // namespace
