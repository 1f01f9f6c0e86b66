/*
 * Checks how ad settings are stored and read. AdConfig takes one key and value at a time, for a
 * whole network or for one unit of it, and answers with an error text or with nothing; looking up
 * a unit merges its overrides with the network's defaults. parseAdConfig turns sectioned text into
 * such a config or into one error that names the source and line, and loadAdConfig does the same
 * from a path.
 */
#include "platform/ads/ad_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ads/ad_config_file.h"
#include "platform/scoped_temp_dir.h"

using namespace platform::ads;

namespace {

TEST(AdConfig, UnitOverridesFallBackToTheirNetworksDefaultsWhateverTheOrder) {
  AdConfig c;
  // The override for u1 goes in before the network's defaults. It still keeps fill off, while the
  // latency of 2 set afterwards reaches it, so the result must not depend on which came first.
  ASSERT_FALSE(c.set(NetworkKind::Main, "u1", "fill", "no"));
  ASSERT_FALSE(c.set(NetworkKind::Main, std::nullopt, "latency", "2"));
  ASSERT_FALSE(c.set(NetworkKind::Main, std::nullopt, "fill", "yes"));
  const UnitBehaviour u1 = c.network(NetworkKind::Main).unit("u1");
  EXPECT_FALSE(u1.fill);
  EXPECT_EQ(u1.latency, 2);
  EXPECT_TRUE(c.network(NetworkKind::Main).unit("other").fill);
  EXPECT_TRUE(c.network(NetworkKind::Secondary).unit("u1").fill);
}

TEST(AdConfig, BadKeysAndValuesAreRefusedAndChangeNothing) {
  struct Case {
    std::string key, value, error;
  };
  const Case cases[] = {
      {"latency", "-1", "'-1' is not a valid latency (expected seconds, 0 or more)"},
      {"latency", "soon", "'soon' is not a valid latency (expected seconds, 0 or more)"},
      {"length", "nan", "'nan' is not a valid length (expected seconds, 0 or more)"},
      {"close-after", "6",
       "'6' is not a valid close-after (expected at most 5 seconds: a close button must appear "
       "within 5 s)"},
      {"fill", "maybe", "'maybe' is not a valid fill (expected yes or no)"},
      {"outcome", "watch", "'watch' is not a valid outcome (expected complete, skip or close)"},
      {"colour", "red", "unknown key 'colour'"},
  };
  for (const Case& c : cases) {
    AdConfig config;
    auto error = config.set(NetworkKind::Secondary, "u", c.key, c.value);
    // Stops the test when no error came back, since the next line dereferences the optional.
    ASSERT_TRUE(error) << c.key;
    EXPECT_EQ(*error, c.error);
    // A refused value must not leave an empty entry for unit u behind either.
    EXPECT_TRUE(config.network(NetworkKind::Secondary).units.empty());
  }
}

TEST(AdConfigFile, ReadsSectionsAndUnits) {
  auto parsed = parseAdConfig(
      "# slow network, one broken unit\n"
      "[main]\n"
      "init-latency = 1.5\r\n"
      "latency=0.8\n"
      "\n"
      "[main unit ca-app-pub-1/2]\n"
      "load-error = Internal error.\n"
      "[secondary]\n"
      "init-error = Game id is not valid\n"
      "supported = no\n"
      "[secondary unit Rewarded_Android]\n"
      "outcome = skip\n"
      "close-after = 0\n",
      "slow.ads");
  // The streamed text is evaluated just when the assertion fails, so std::get does not throw on a
  // good parse.
  ASSERT_TRUE(std::holds_alternative<AdConfig>(parsed)) << std::get<std::string>(parsed);
  const AdConfig& c = std::get<AdConfig>(parsed);
  EXPECT_EQ(c.network(NetworkKind::Main).initLatency, 1.5);
  // 0.8 comes from [main]: the unit's own section gives a load-error but no latency.
  EXPECT_EQ(c.network(NetworkKind::Main).unit("ca-app-pub-1/2").latency, 0.8);
  EXPECT_EQ(c.network(NetworkKind::Main).unit("ca-app-pub-1/2").loadError, "Internal error.");
  EXPECT_EQ(c.network(NetworkKind::Secondary).initError, "Game id is not valid");
  EXPECT_FALSE(c.network(NetworkKind::Secondary).supported);
  EXPECT_EQ(c.network(NetworkKind::Secondary).unit("Rewarded_Android").outcome, PlayerOutcome::Skip);
  EXPECT_EQ(c.network(NetworkKind::Secondary).unit("Rewarded_Android").closeButtonAfter, 0);
}

TEST(AdConfigFile, TheFirstMistakeIsReportedWithItsLine) {
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {"latency = 1\n", "f.ads:1: 'latency = 1' comes before any [main] or [secondary] section"},
      {"[main]\nfill\n", "f.ads:2: expected 'key = value' or a [section]"},
      {"[tertiary]\n", "f.ads:1: unknown section 'tertiary' (expected main or secondary)"},
      {"[main units x]\n", "f.ads:1: expected [main] or [main unit ID]"},
      {"[main unit]\n", "f.ads:1: the unit section needs a unit id"},
      {"[main\n", "f.ads:1: a section header ends with ']'"},
      {"[main]\n\n# ok\nfill = sometimes\n", "f.ads:4: 'sometimes' is not a valid fill (expected yes or no)"},
  };
  for (const Case& c : cases) {
    auto parsed = parseAdConfig(c.text, "f.ads");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    EXPECT_EQ(std::get<std::string>(parsed), c.error);
  }
}

TEST(AdConfigFile, UnreadableFilesSaySo) {
  testing_support::ScopedTempDir dir;
  EXPECT_EQ(std::get<std::string>(loadAdConfig(dir.path())),
            "cannot read ad settings '" + dir.path().string() + "': it is a folder");
  EXPECT_EQ(
      std::get<std::string>(loadAdConfig(dir.path() / "none.ads")),
      "cannot read ad settings '" + (dir.path() / "none.ads").string() + "': No such file or directory");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loadAdConfig opens the file.
  std::ofstream(dir.path() / "ok.ads") << "[main]\nfill = no\n";
  auto loaded = loadAdConfig(dir.path() / "ok.ads");
  ASSERT_TRUE(std::holds_alternative<AdConfig>(loaded));
  EXPECT_FALSE(std::get<AdConfig>(loaded).network(NetworkKind::Main).defaults.fill);
}

}  // namespace
