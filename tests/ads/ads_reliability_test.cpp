/*
 * Runs long random sequences of ad requests against both networks, then lets the world settle and
 * checks that nothing is left over. The workload takes a fixed seed and advances time through the
 * frames callback. The first test also checks the log line by line and the counts of dropped
 * answers and rewards; the second repeats shorter runs with other seeds.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ads/ad_fixture.h"
#include "app/ad_workload.h"
#include "platform/ads/ad_networks.h"

namespace {

// Every line the ad code may log: the managers' texts, with the network's messages where they
// carry one.
const std::regex kAdLogLine(
    "Package Name IS :com\\.playhouse\\.pretendplay|"
    "Handle(AdLoaded|AdOpened|AdClosed|InterstitialLoaded|InterstitialOpened|InterstitialClosed) event "
    "received|"
    "HandleFailedToReceiveAd event received with message: .+|"
    "HandleInterstitialFailedToLoad event received with message: .+|"
    "Quillo Ads initialization complete\\.|Quillo Ads Ad Completed|Banner loaded|Banner Error: .+|"
    "Quillo Ads Initialization Failed: [A-Z_]+ - .+|Ad Loaded: \\S+|"
    "Error (loading|showing) Ad Unit \\S+: [A-Z_]+ - .+|"
    "Rewarded(AdLoaded|AdOpening|AdClosed) event received|"
    "RewardedAdFailedToShow event received with message: .+|Rewarded ad is not ready yet|"
    "Rewarded Interstitial Ad Not Loaded|Reward Interstitial|Rewarded Interstitial ad is not ready yet|"
    "Rewarded interstitial ad has (failed to present|presented|dismissed presentation|received a paid "
    "event)\\.|"
    "Failed to (load the ad\\. \\(reason|present the ad \\(reason): .*\\)|"
    "Closed app open ad|Displayed app open ad|Recorded ad impression|"
    "Native ad loaded\\.|Native ad failed to load: .+");

TEST(AdsReliability, TenThousandRandomRequestsSettleCleanly) {
  testing_support::AdFixture f;
  auto frames = [&](int n) { f.tw.frames(n); };
  app::AdWorkload(f.tw.world(), 20261223).run(10000, frames);
  // An empty optional means that settling found nothing to report.
  EXPECT_EQ(app::AdWorkload::settle(f.tw.world(), frames), std::nullopt);
  EXPECT_EQ(f.tw->time().timeScale, 1);
  EXPECT_EQ(f.ads.dispatcher().pending(), 0);
  // Ads replaced or managers destroyed while their answers were on the way: dropped, never delivered.
  EXPECT_GT(f.ads.dispatcher().dropped(), 0);
  int adLines = 0;
  for (const std::string& line : f.tw.logLines()) {
    // regex_match must cover the whole line, so a text with anything before or after a known
    // message fails, and so does an "error: " line.
    EXPECT_TRUE(std::regex_match(line, kAdLogLine)) << line;
    ++adLines;
  }
  // The workload really exercised both networks.
  for (const char* seen : {"HandleInterstitialClosed event received", "Quillo Ads Ad Completed",
                           "HandleAdLoaded event received", "RewardedAdClosed event received",
                           "Rewarded interstitial ad has dismissed presentation.", "Native ad loaded."})
    EXPECT_TRUE(f.tw.logged(seen)) << seen;
  // Guards against a run that passes because it did almost nothing.
  EXPECT_GT(adLines, 1000);
  // Rewarded actions ran, and none for a receiver that was gone.
  EXPECT_GT(app::AdWorkload::rewardActionsRun, 0);
  // Read from the class, because the workload object was a temporary that is gone once run
  // returns.
  EXPECT_EQ(app::AdWorkload::rewardActionsOnDeadReceivers, 0);
}

TEST(AdsReliability, RoundsOverSeveralSeedsEndWithNoAdUpAndNoActionOnADeadReceiver) {
  // Three runs of 3400 rounds, 10200 in all, each in a new world so that one seed's leftovers
  // cannot affect the next.
  for (std::uint64_t seed : {1u, 77u, 4242u}) {
    SCOPED_TRACE(seed);
    testing_support::AdFixture f;
    auto frames = [&](int n) { f.tw.frames(n); };
    app::AdWorkload(f.tw.world(), seed).run(3400, frames);
    EXPECT_EQ(app::AdWorkload::settle(f.tw.world(), frames), std::nullopt);
    EXPECT_FALSE(f.ads.presenter().showing());
    EXPECT_EQ(f.tw->time().timeScale, 1);
    EXPECT_EQ(app::AdWorkload::rewardActionsOnDeadReceivers, 0);
  }
}

}  // namespace
