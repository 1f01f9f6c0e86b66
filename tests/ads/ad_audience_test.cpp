// Every initialisation and request of every format, from the mediator, the secondary manager and
// the entry points, over a tour that shows each format once without consent and once after a
// grown-up's yes: the same child audience on all of them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ads/ad_fixture.h"
#include "ads/app_open_ad_manager.h"
#include "ads/rewarded_video.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

// Spells an audience out as one line, so that a mismatch in the test prints the flags that differ.
// With both child flags set, rating G and no personalisation it gives "child-directed under-age
// rated G non-personalised".
std::string flags(const platform::ads::Audience& a) {
  return std::string(a.childDirected ? "child-directed " : "") + (a.underAgeOfConsent ? "under-age " : "") +
         "rated " + a.maxAdContentRating + (a.nonPersonalizedAds ? " non-personalised" : " personalised");
}

TEST(AdAudience, EveryRequestOfEveryFormatIsForChildren) {
  AdFixture f;
  // An ad of 0.5 s is over within the one second the tour waits after each show, so the next
  // format is not asked for while one is still up.
  f.set(NetworkKind::Main, "length", "0.5");
  f.set(NetworkKind::Main, "close-after", "0.2");
  f.set(NetworkKind::Secondary, "length", "0.5");
  f.set(NetworkKind::Secondary, "close-after", "0.2");
  std::map<std::string, std::set<std::string>> seen;  // request -> audiences it went out with
  auto tour = [&](const char* consent) {
    // The call log is shared by both tours. Starting from its present length keeps the first
    // tour's requests from being counted again under the second consent.
    const std::size_t from = f.ads.calls().size();
    MobAdsNetwork& m = *MobAdsNetwork::instance;
    m.ShowRewardedAd([] {}, [] {});
    f.tw.seconds(1);
    m.ShowRewardedInterstitialAd();
    f.tw.seconds(1);
    m.ShowAppOpenAd();
    f.tw.seconds(1);
    m.ShowInterstitial();
    f.tw.seconds(1);
    QuilloAdsManager::instance->ShowRewardedAd();
    f.tw.seconds(1);
    AppOpenAdManager::Instance(f.tw.world()).ShowAdIfAvailable();
    f.tw.seconds(1);
    RewardedVideo::rewardedAd()->show();
    f.tw.seconds(1);
    AppOpenAdManager::Instance(f.tw.world()).LoadAd();
    m.RequestNativeAd();
    f.tw.seconds(1);
    const auto& calls = f.ads.calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
      const auto& c = calls[i];
      // Matching the ending takes in the bare "load" as well as "banner.load" and
      // "appOpen.portrait.load"; shows and other operations are skipped.
      if (c.operation != "initialize" && !c.operation.ends_with("load")) continue;
      const std::string request = (c.network == NetworkKind::Main ? "main " : "secondary ") + c.operation;
      // Repeats with the same flags collapse into one entry, while a single request with different
      // flags adds another and breaks the comparison.
      seen[request].insert(std::string(consent) + ": " + flags(c.audience));
    }
  };
  f.addMediator([](MobAdsNetwork& m) { m.appOpenAdUsed = true; });
  f.addQuillo();
  {
    platform::World::ActivationBatch batch(f.tw.world());
    f.tw->createObject("Video").addComponent<RewardedVideo>();
  }
  AppOpenAdManager::Instance(f.tw.world()).LoadAd();
  tour("unanswered");
  f.tw->settings().setInt("ConsentSet", 1);
  MobAdsNetwork::instance->RequestAgainWithoutPersonalisation();  // nothing went out personalised yet
  MobAdsNetwork::instance->CreateAndLoadRewardedAd();
  tour("yes");

  // The answer changes only the personalisation; the child flags and the rating stay as they were.
  const std::set<std::string> unanswered{"unanswered: child-directed under-age rated G non-personalised"};
  const std::set<std::string> both{"unanswered: child-directed under-age rated G non-personalised",
                                   "yes: child-directed under-age rated G personalised"};
  // Initialisations and banner loads are expected in the first tour alone. Comparing the whole map
  // also catches a request kind that is new or has gone missing.
  const std::map<std::string, std::set<std::string>> expected{
      {"main initialize", unanswered},
      {"secondary initialize", unanswered},
      {"secondary banner.load", unanswered},
      {"main appOpen.portrait.load", both},
      {"main banner.load", unanswered},
      {"main interstitial.load", both},
      {"main native.load", both},
      {"main rewarded.load", both},
      {"main rewardedInterstitial.load", both},
      {"secondary load", both},
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
