#pragma once
// The command line of the `playhouse` executable, parsed into plain values. Parsing checks only the
// form of each option; whether a scene exists is checked against the scene registry by the caller.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/families_config.h"
#include "platform/ads/ad_config.h"

namespace app {

// The scene a run starts in when --scene is not given: the main menu, which sets the app up.
inline constexpr std::string_view kDefaultScene = "0-Main Menu";
inline constexpr double kDefaultHeadlessSeconds = 5;

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool offline = false;
  // Window only: report the time from process start to the first frame shown, then quit.
  bool exitAfterFirstFrame = false;
  std::string scene{kDefaultScene};
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dataDir;
  // --ads FILE: how the simulated ad networks behave (docs/ads.md); main reads it into adConfig,
  // and its [families] section into families (the shipped families configuration otherwise).
  std::optional<std::filesystem::path> ads;
  std::optional<platform::ads::AdConfig> adConfig;
  FamiliesConfig families;
  // Run length without a script: headless kDefaultHeadlessSeconds when absent, the window until
  // it is closed.
  std::optional<double> seconds;
  std::uint64_t seed = 1;
  // --clock: the UTC time a headless run starts at; absent, it comes from the seed (headlessClockStart).
  std::optional<std::chrono::system_clock::time_point> clock;
  int width = 1280;
  int height = 720;
};

// The options, or a one-line message naming the offending option (without a program-name prefix).
// A repeated option takes its last value.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

// The --help text: every option on a line of its own, then the exit codes.
std::string usageText();

// The --version line, "playhouse VERSION" (the version the package carries too).
std::string versionText();

}  // namespace app
