/*
 * Hands command lines to the option parser and checks what comes back: either a filled Options or
 * a single error text, the two alternatives of one variant. Nothing is started, so scene names and
 * paths are only stored here, not looked up. Most tests go through tables of arguments using the
 * same small helper. The last one reads the README from the source folder and the usage text, and
 * compares both with the parser and the exit codes.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/exit_codes.h"

namespace {

using app::Options;

// Adds the program name as argv[0], so {"--seconds", "0"} reaches the parser as three arguments.
// The vector is a copy, which leaves the callers' tables alone; the strings themselves are only
// pointed to and must outlive the call.
std::variant<Options, std::string> parse(std::vector<const char*> args) {
  args.insert(args.begin(), "playhouse");
  return app::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, DefaultsWithoutArguments) {
  auto result = parse({});
  // The message after << is evaluated only when the check fails. On success the variant holds no
  // string, and reading it would throw.
  ASSERT_TRUE(std::holds_alternative<Options>(result)) << std::get<std::string>(result);
  const Options& o = std::get<Options>(result);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.help);
  EXPECT_FALSE(o.version);
  EXPECT_EQ(o.scene, app::kDefaultScene);
  EXPECT_FALSE(o.script);
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(o.screenshot);
  EXPECT_FALSE(o.dataDir);
  EXPECT_FALSE(o.offline);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_FALSE(o.exitAfterFirstFrame);
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
}

TEST(Options, ParsesEveryOption) {
  // --help and --version do not cut the parsing short: the options around them are stored too. The
  // seed is 2^64 - 1, the largest that fits in 64 bits. --seconds is left out because the parser
  // refuses it next to --script.
  auto result = parse({"--headless", "--scene", "Kitchen", "--script", "a/b.script", "--screenshot",
                       "out.png", "--data-dir", "/tmp/ph", "--offline", "--seed", "18446744073709551615",
                       "--size", "640x480", "--fullscreen", "--help", "--version"});
  ASSERT_TRUE(std::holds_alternative<Options>(result)) << std::get<std::string>(result);
  const Options& o = std::get<Options>(result);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.help);
  EXPECT_TRUE(o.version);
  EXPECT_TRUE(o.offline);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.scene, "Kitchen");
  EXPECT_EQ(o.script, std::filesystem::path("a/b.script"));
  EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/ph"));
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
}

TEST(Options, HeadlessClockAndTheLargestFrame) {
  using namespace std::chrono;
  // A leap day shows that the date is checked against the calendar, and 7680 x 4320 = 33177600 is
  // exactly the largest number of pixels allowed.
  auto result = parse({"--headless", "--clock", "2024-02-29T23:59:58Z", "--size", "7680x4320"});
  ASSERT_TRUE(std::holds_alternative<Options>(result)) << std::get<std::string>(result);
  const Options& o = std::get<Options>(result);
  EXPECT_EQ(o.clock, sys_days(year(2024) / 2 / 29) + hours(23) + minutes(59) + seconds(58));
  EXPECT_EQ(o.width * o.height, 7680 * 4320);
  // Without the option the clock stays empty rather than getting some default time.
  EXPECT_FALSE(std::get<Options>(parse({"--headless"})).clock);
}

TEST(Options, SecondsAndRepeatedOptions) {
  struct Case {
    std::vector<const char*> args;
    double seconds;
    std::string scene;
  };
  // Both ends of the range, 0 and 86400, are accepted, and so is an exponent: 1e1 is 10. When an
  // option is repeated the last one wins, so 1 then 3 gives 3, and A then B gives B.
  const std::vector<Case> cases = {
      {{"--seconds", "0"}, 0, std::string(app::kDefaultScene)},
      {{"--seconds", "2.5"}, 2.5, std::string(app::kDefaultScene)},
      {{"--seconds", "1e1"}, 10, std::string(app::kDefaultScene)},
      {{"--seconds", "86400"}, 86400, std::string(app::kDefaultScene)},
      {{"--seconds", "1", "--seconds", "3", "--scene", "A", "--scene", "B"}, 3, "B"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(result)) << std::get<std::string>(result);
    // Compares an optional with a plain number; an unset one is unequal to any number, so this
    // also checks that a value was stored.
    EXPECT_EQ(std::get<Options>(result).seconds, c.seconds);
    EXPECT_EQ(std::get<Options>(result).scene, c.scene);
  }
}

TEST(Options, RejectsBadArgumentsWithOneLineNamingTheOption) {
  struct Case {
    std::vector<const char*> args;
    // The bare message, without the "playhouse: " that the executable puts in front of it.
    std::string error;
  };
  // Several cases sit just past a limit or look almost right. 8192x8192 keeps each side in range
  // but makes 67108864 pixels, over the total. 18446744073709551616 is one more than a 64-bit seed
  // can hold. February 30 and hour 24 have the right shape but name no valid time. An option and
  // its value are separate arguments, so --scene=Kitchen is an unknown option as a whole, and the
  // 2 after --version is a stray argument because --version takes no value.
  const std::vector<Case> cases = {
      {{"--seconds", "abc"}, "--seconds expects a number of seconds from 0 to 86400, got 'abc'"},
      {{"--seconds", "-1"}, "--seconds expects a number of seconds from 0 to 86400, got '-1'"},
      {{"--seconds", "inf"}, "--seconds expects a number of seconds from 0 to 86400, got 'inf'"},
      {{"--seconds", "nan"}, "--seconds expects a number of seconds from 0 to 86400, got 'nan'"},
      {{"--seconds", "1s"}, "--seconds expects a number of seconds from 0 to 86400, got '1s'"},
      {{"--seconds", "86401"}, "--seconds expects a number of seconds from 0 to 86400, got '86401'"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--size", "0x10"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'0x10'"},
      {{"--size", "640"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'640'"},
      {{"--size", "640x"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'640x'"},
      {{"--size", "640x-480"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'640x-480'"},
      {{"--size", "99999x10"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'99999x10'"},
      {{"--size", "640x480x2"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'640x480x2'"},
      {{"--size", "8192x8192"},
       "--size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in all, got "
       "'8192x8192'"},
      {{"--headless", "--clock", "2024-02-30T00:00:00Z"},
       "--clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got '2024-02-30T00:00:00Z'"},
      {{"--headless", "--clock", "2024-01-01T24:00:00Z"},
       "--clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got '2024-01-01T24:00:00Z'"},
      {{"--headless", "--clock", "2024-01-01 00:00:00"},
       "--clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got '2024-01-01 00:00:00'"},
      {{"--headless", "--clock", "1700000000"},
       "--clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got '1700000000'"},
      {{"--clock", "2024-01-01T00:00:00Z"}, "--clock needs --headless (the window keeps the real clock)"},
      {{"--seed", "-1"}, "--seed expects a whole number 0 or more, got '-1'"},
      {{"--seed", "1.5"}, "--seed expects a whole number 0 or more, got '1.5'"},
      {{"--seed", "18446744073709551616"},
       "--seed expects a whole number 0 or more, got '18446744073709551616'"},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--script"}, "--script needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a path"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
      {{"--scene=Kitchen"}, "unknown option '--scene=Kitchen' (see --help)"},
      {{"--version=2"}, "unknown option '--version=2' (see --help)"},
      {{"-v"}, "unknown option '-v' (see --help)"},
      {{"--version", "2"}, "unexpected argument '2' (see --help)"},
      {{"Kitchen"}, "unexpected argument 'Kitchen' (see --help)"},
      {{"--headless", "--script", "a.script", "--seconds", "2"},
       "--seconds cannot be combined with --script (the script sets the run length)"},
      {{"--script", "a.script"}, "--script needs --headless (replay scripts run without a window)"},
      {{"--headless", "--exit-after-first-frame"},
       "--exit-after-first-frame is for the window, not --headless"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.error;
    EXPECT_EQ(std::get<std::string>(result), c.error);
  }
}

// --help has one line for each option the README's command-line table documents (and no other), each
// an option the parser knows, then one line for each exit code.
TEST(Options, HelpHasALineForEveryOptionAndEveryExitCode) {
  std::set<std::string> documented;
  std::ifstream readme(std::string(PLAYHOUSE_SOURCE_DIR) + "/README.md");
  // Table rows start with a bar, a space and a backquote, so the option begins at index 3 and ends
  // at the next space or backquote. In a row starting with "| `--seed N`" the space is at index 9,
  // which gives the 6 characters of --seed.
  for (std::string line; std::getline(readme, line);)
    if (line.starts_with("| `--")) documented.insert(line.substr(3, line.find_first_of(" `", 3) - 3));
  // A README that could not be opened would leave the set empty and the first comparison below
  // with nothing to check.
  ASSERT_FALSE(documented.empty());

  std::map<std::string, int> helpLines;
  std::map<int, int> codeLines;
  std::istringstream help(app::usageText());
  for (std::string line; std::getline(help, line);) {
    if (line.starts_with("  --")) {
      // The name starts after the two spaces of indent. If nothing follows it, find returns npos
      // and the rest of the line is taken.
      const std::string option = line.substr(2, line.find(' ', 2) - 2);
      ++helpLines[option];
      // A placeholder in capitals after the option means it takes a value.
      std::vector<const char*> args{option.c_str()};
      const std::string rest = line.substr(2 + option.size());
      const std::size_t word = rest.find_first_not_of(' ');
      // The npos test covers an option with no text after it. The cast is needed because isupper
      // is undefined for negative char values.
      if (word != std::string::npos && std::isupper(static_cast<unsigned char>(rest[word])))
        args.push_back("1");
      auto parsed = parse(args);
      if (auto* error = std::get_if<std::string>(&parsed)) {
        // Only an unknown option counts as a failure. Other errors are expected, since "1" is no
        // valid clock and --script alone lacks --headless; they still prove that the parser knows
        // the name.
        EXPECT_FALSE(error->starts_with("unknown option")) << line << ": " << *error;
      }
    } else if (line.size() > 3 && line.starts_with("  ") &&
               std::isdigit(static_cast<unsigned char>(line[2]))) {
      // Exit codes are single digits at index 2, so '3' - '0' gives 3.
      ++codeLines[line[2] - '0'];
    }
  }
  // Looking up a missing option adds it with a count of 0, which fails here, as does a count of 2
  // for an option listed twice.
  for (const std::string& option : documented) EXPECT_EQ(helpLines[option], 1) << option;
  // The other direction: the help may not list an option that the README leaves out.
  for (const auto& [option, count] : helpLines) EXPECT_TRUE(documented.contains(option)) << option;
  // The codes are listed by hand, so a new exit code is checked only once it is added here.
  for (const int code :
       {app::kExitOk, app::kExitFailed, app::kExitUsage, app::kExitUnresolved, app::kExitBrokenAsset})
    EXPECT_EQ(codeLines[code], 1) << code;
}

}  // namespace
