/*
 * Walks the arguments once from left to right, filling an Options that starts with its defaults,
 * and returns a message at the first argument it cannot accept. Options that take a value move the
 * loop index on through a shared lambda, so their value is never examined as an option itself.
 * Rules about combinations are applied after the loop, which makes the order of the options
 * irrelevant to them. The help text takes its exit codes and default scene from the shared
 * constants, but its option list is written by hand and must be kept in step with the parser.
 */
#include "app/options.h"

#include <chrono>
#include <utility>

#include "app/exit_codes.h"
#include "app/in_quotes.h"
#include "app/numbers.h"
#include "platform/gfx/frame_limits.h"

namespace app {
namespace {

using platform::gfx::kMaxFramePixels;
using platform::gfx::kMaxFrameSide;

// The range is tested on the 64-bit value before the cast, so a huge number is refused instead of
// wrapping into a valid int.
std::optional<int> parseSide(std::string_view text) {
  std::optional<std::uint64_t> v = parseWholeNumber(text);
  if (!v || *v < 1 || *v > kMaxFrameSide) return std::nullopt;
  return static_cast<int>(*v);
}

// "YYYY-MM-DDTHH:MM:SSZ", a moment in UTC.
std::optional<std::chrono::system_clock::time_point> parseUtc(std::string_view text) {
  // The length must be tested first: the indexes up to 19 and the substr calls below rely on it.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  // Accepts digits alone, so a sign or blank inside a field is refused. Fields have at most four
  // digits, so the sum cannot overflow.
  auto field = [&](std::size_t at, std::size_t length) -> std::optional<unsigned> {
    unsigned value = 0;
    for (const char c : text.substr(at, length)) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + unsigned(c - '0');
    }
    return value;
  };
  const auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  // Month and day ranges are left to date.ok() below. A leap second written as 60 is refused.
  if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(int(*year)), std::chrono::month(*month),
                                         std::chrono::day(*day)};
  // Checks the day against the real calendar: 2024-02-29 passes, 2023-02-29 does not.
  if (!date.ok()) return std::nullopt;
  // Whole days since 1970 plus the time of day: 1970-01-02T01:00:00Z becomes 86400 + 3600 = 90000
  // seconds after the epoch.
  return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
         std::chrono::seconds(*second);
}

}  // namespace

// An error drops everything parsed so far. --help does not end the loop, so a bad option after it
// still produces an error.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Every option below except the flags takes the next argument as its value.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      // Advances the loop's own i, so the argument is consumed whatever it looks like: "--scene
      // --headless" asks for a scene called "--headless". Call it at most once per option.
      return std::string_view(argv[++i]);
    };
    // Uses arg, which still names the option after value() has moved i.
    auto missing = [&] { return std::string(arg) + " needs a value"; };

    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (arg == "--scene") {
      auto v = value();
      if (!v) return missing();
      if (v->empty()) return std::string("--scene needs a scene name");
      o.scene = *v;
    } else if (arg == "--script" || arg == "--screenshot" || arg == "--data-dir" || arg == "--ads") {
      auto v = value();
      if (!v) return missing();
      if (v->empty()) return std::string(arg) + " needs a path";
      // Binds to the optional that matches the option. dataDir is the fall-through case, so a new
      // path option needs its own test here as well as in the condition above.
      auto& target = arg == "--script"       ? o.script
                     : arg == "--screenshot" ? o.screenshot
                     : arg == "--ads"        ? o.ads
                                             : o.dataDir;
      target = std::filesystem::path(*v);
    } else if (arg == "--seconds") {
      auto v = value();
      if (!v) return missing();
      // Stored before it is checked; a failed parse returns at once, so an empty value is never
      // handed back as if --seconds had been absent.
      o.seconds = parseSeconds(*v);
      if (!o.seconds)
        return "--seconds expects a number of seconds from 0 to " +
               std::to_string(static_cast<int>(kMaxRunSeconds)) + ", got " + inQuotes(*v);
    } else if (arg == "--seed") {
      auto v = value();
      if (!v) return missing();
      std::optional<std::uint64_t> seed = parseWholeNumber(*v);
      if (!seed) return "--seed expects a whole number 0 or more, got " + inQuotes(*v);
      o.seed = *seed;
    } else if (arg == "--clock") {
      auto v = value();
      if (!v) return missing();
      o.clock = parseUtc(*v);
      if (!o.clock) return "--clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got " + inQuotes(*v);
    } else if (arg == "--size") {
      auto v = value();
      if (!v) return missing();
      // Splits at the first 'x'. "1280x720" gives 1280 and 720; "1280x720x2" leaves "720x2" as the
      // height, which parseSide refuses, and "x720" fails on its empty width.
      const size_t x = v->find('x');
      std::optional<int> w = x == std::string_view::npos ? std::nullopt : parseSide(v->substr(0, x));
      std::optional<int> h = x == std::string_view::npos ? std::nullopt : parseSide(v->substr(x + 1));
      // Both sides can be in range and the frame still be too large in total, hence the further
      // test, which is reached only when both sides parsed.
      if (!w || !h || !platform::gfx::frameSizeAllowed(*w, *h))
        return "--size expects WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxFrameSide) +
               " and at most " + std::to_string(kMaxFramePixels) + " pixels in all, got " + inQuotes(*v);
      o.width = *w;
      o.height = *h;
    } else if (arg.starts_with("-")) {
      // Must stay after the known options, since they begin with a dash too.
      return "unknown option " + inQuotes(arg) + " (see --help)";
    } else {
      return "unexpected argument " + inQuotes(arg) + " (see --help)";
    }
  }
  // These checks come before the caller looks at help, so "--help --script FILE" without
  // --headless gives the error and not the help text.
  if (o.script && o.seconds)
    return std::string("--seconds cannot be combined with --script (the script sets the run length)");
  if (o.script && !o.headless)
    return std::string("--script needs --headless (replay scripts run without a window)");
  if (o.clock && !o.headless)
    return std::string("--clock needs --headless (the window keeps the real clock)");
  if (o.exitAfterFirstFrame && o.headless)
    return std::string("--exit-after-first-frame is for the window, not --headless");
  return o;
}

std::string usageText() {
  std::string text =
      "usage: playhouse [options]\n"
      "  --headless          run without a window at fixed 1/60 s frames; output goes to stdout\n"
      "  --scene NAME        the scene to start in (default: " +
      std::string(kDefaultScene) +
      ")\n"
      "  --script FILE       play a replay script (headless; see docs/scripts.md)\n"
      "  --seconds S         run length without a script (headless default: 5; the window: until closed)\n"
      "  --screenshot FILE   write the last frame as a PNG\n"
      "  --data-dir DIR      folder of the settings file settings.db\n"
      "  --offline           the device reports no network reachability\n"
      "  --ads FILE          how the simulated ad networks behave (see docs/ads.md)\n"
      "  --seed N            seed of the game's random numbers (default: 1)\n"
      "  --clock UTC         headless: the UTC time at the start, YYYY-MM-DDTHH:MM:SSZ (default: from the "
      "seed)\n"
      "  --size WxH          window or headless frame size in pixels (default: 1280x720)\n"
      "  --fullscreen        start the window full screen\n"
      "  --exit-after-first-frame  print the start-up time to the first window frame and quit\n"
      "  --version           print the version and quit\n"
      "  --help              show this text (also -h)\n"
      "exit codes:\n";
  // Printed in this order. A new exit code needs a row here to appear in the help.
  const std::pair<int, const char*> codes[] = {
      {kExitOk, "the run ended (a script ran to its end)"},
      {kExitFailed,
       "it failed: no window could be opened, or something asked for could not be done (a screenshot)"},
      {kExitUsage, "a bad command line or script, or an unknown scene: nothing ran"},
      {kExitUnresolved, "a script named an object (@NAME) that could not be found"},
      {kExitBrokenAsset, "a headless run met a broken or missing asset and drew or played its placeholder"},
  };
  for (const auto& [code, meaning] : codes) text += "  " + std::to_string(code) + "  " + meaning + "\n";
  return text;
}

std::string versionText() {
  // Starting from a std::string makes each + a concatenation.
  return std::string("playhouse ") + PLAYHOUSE_VERSION + "\n";
}

}  // namespace app
