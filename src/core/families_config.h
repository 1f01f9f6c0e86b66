#pragma once
// The families configuration: the ad switches that the app stores' family programmes ask of a game
// for young children, in one place that the ad code reads. The defaults are what the game ships;
// tests of a single ad format and `--ads FILE` ([families] section, docs/ads.md) may switch them.
// It lives with the core state because the scene change that arms an interstitial reads it too.
#include <optional>
#include <string>
#include <string_view>

// No full-screen ad the player did not ask for (an interstitial, from either network) in the first
// minutes after launch, and a quiet spell after each one. Times are real seconds.
struct FullScreenPacingRule {
  bool on = true;
  double quietAfterLaunch = 180;  // no such ad before this much time since launch
  double gap = 180;               // at least this much time from the end of one to the next
};

struct FamiliesConfig {
  FullScreenPacingRule fullScreenPacing;
  bool appOpenAds = false;  // an ad over the game as it opens is never shown to children
  // A native ad card is a second ad placement beside the menus' banner: no native ad is requested.
  bool nativeAds = false;
  // A lock button asks a grown-up (the parental gate) before its rewarded ad plays.
  bool grownUpBeforeRewardedUnlock = true;
};

// The run's configuration; every fresh start (and every test world) begins from the defaults.
FamiliesConfig& Families();

// Sets one key of the [families] section (docs/ads.md). The error text when the key or the value is
// not valid; nothing is changed then.
std::optional<std::string> SetFamiliesKey(FamiliesConfig& config, std::string_view key,
                                          std::string_view value);
