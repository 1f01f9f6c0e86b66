// The --ads FILE with its [families] section, and a headless run that follows it.
#include "app/ads_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/headless_runner.h"
#include "platform/scoped_temp_dir.h"

namespace {

class AdsFile : public ::testing::Test {
 protected:
  // Each call rewrites the same f.ads, so a test reads one file before it makes the next. The
  // unnamed stream closes at the end of its statement, which puts the text on disk before anyone
  // reads it.
  app::Options withFile(const std::string& text) {
    const std::filesystem::path file = dir.path() / "f.ads";
    std::ofstream(file) << text;
    app::Options o;
    o.ads = file;
    return o;
  }
  testing_support::ScopedTempDir dir;
};

TEST_F(AdsFile, TheFamiliesSectionSetsTheFamiliesConfiguration) {
  // Each value differs from the shipped one checked further down, so a key that was ignored would
  // show up.
  app::Options o = withFile(
      "[main]\nlatency = 2\n[families]\nfull-screen-pacing = no\nquiet-after-launch = 30\n"
      "full-screen-gap = 45.5\napp-open = yes\nnative = yes\n");
  ASSERT_EQ(app::readAdsFile(o), std::nullopt);
  EXPECT_FALSE(o.families.fullScreenPacing.on);
  EXPECT_DOUBLE_EQ(o.families.fullScreenPacing.quietAfterLaunch, 30);
  EXPECT_DOUBLE_EQ(o.families.fullScreenPacing.gap, 45.5);
  EXPECT_TRUE(o.families.appOpenAds);
  EXPECT_TRUE(o.families.nativeAds);
  // The network settings come out of the same read as the families ones; the check guards the
  // dereference on the next line.
  ASSERT_TRUE(o.adConfig);
  EXPECT_DOUBLE_EQ(o.adConfig->network(platform::ads::NetworkKind::Main).defaults.latency, 2);

  // With no [families] section the configuration keeps its shipped values, here 180 seconds for
  // both the quiet time and the gap.
  app::Options shipped = withFile("[main]\nlatency = 2\n");
  ASSERT_EQ(app::readAdsFile(shipped), std::nullopt);
  EXPECT_TRUE(shipped.families.fullScreenPacing.on);
  EXPECT_DOUBLE_EQ(shipped.families.fullScreenPacing.quietAfterLaunch, 180);
  EXPECT_DOUBLE_EQ(shipped.families.fullScreenPacing.gap, 180);
  EXPECT_FALSE(shipped.families.appOpenAds);
  EXPECT_FALSE(shipped.families.nativeAds);
}

TEST_F(AdsFile, MistakesInTheFamiliesSectionAreReportedWithTheirLineAndChangeNothing) {
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {"[families]\nfull-screen-pacing = no\nfull-screen-pacing = maybe\n",
       ":3: 'maybe' is not a valid full-screen-pacing (expected yes or no)"},
      {"[families]\nfull-screen-pacing = no\n\nfull-screen-gap = -1\n",
       ":4: '-1' is not a valid full-screen-gap (expected seconds, 0 or more)"},
      {"[families]\nquiet-after-launch = soon\n",
       ":2: 'soon' is not a valid quiet-after-launch (expected seconds, 0 or more)"},
      {"[families]\ncolour = red\n", ":2: unknown key 'colour'"},
      {"[families unit x]\n", ":1: unknown section 'families' (expected main, secondary or families)"},
      {"[family]\n", ":1: unknown section 'family' (expected main, secondary or families)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    app::Options o = withFile(c.text);
    const std::optional<std::string> error = app::readAdsFile(o);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, o.ads->string() + c.error);
    // The first two cases turn the pacing off on a good line before the bad one, so finding it
    // still on shows that the good line was dropped too.
    EXPECT_TRUE(o.families.fullScreenPacing.on) << "nothing is taken from a file with a mistake";
    EXPECT_FALSE(o.adConfig);
  }
}

// The run starts with the file's families configuration: with the pacing off, an interstitial asked
// for a second after launch shows; with the shipped one it is held back.
TEST_F(AdsFile, AHeadlessRunFollowsTheFilesFamiliesSection) {
  for (bool pacing : {false, true}) {
    SCOPED_TRACE(pacing ? "shipped" : "pacing off");
    // The [main] section alone leaves the families values as shipped.
    app::Options o = withFile(pacing ? "[main]\n" : "[families]\nfull-screen-pacing = no\n");
    ASSERT_EQ(app::readAdsFile(o), std::nullopt);
    o.headless = true;
    o.scene = "Sandbox";
    o.dataDir = dir.path();
    // The one-second wait before the call is what the held-back message counts: 180 seconds of
    // quiet after launch, less 1, leaves the 179 expected below.
    auto parsed = app::script::parse("ads objects\nwait 1\nads call MobAdsNetwork.ShowInterstitial\nwait 1\n",
                                     "t.script");
    ASSERT_TRUE(std::holds_alternative<app::script::Script>(parsed));
    std::vector<std::string> lines;
    app::runHeadless(o, &std::get<app::script::Script>(parsed),
                     [&](const std::string& l) { lines.push_back(l); });
    // Matches whole lines, so the seconds in the pacing message have to be exact.
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    // The two lines exclude each other: either the ad opens or the pacing reports how long it
    // still has to wait.
    EXPECT_EQ(has("log: HandleInterstitialOpened event received"), !pacing);
    EXPECT_EQ(has("log: Interstitial held back by the full-screen ad pacing: 179 s to go"), pacing);
  }
}

}  // namespace
