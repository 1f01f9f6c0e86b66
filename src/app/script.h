#pragma once
// Replay scripts (docs/scripts.md): one command a line, parsed completely before anything runs so
// that a mistake anywhere stops the run with "FILE:LINE: what is wrong" and nothing played.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ads/ad_config.h"
#include "platform/math.h"

namespace app::script {

// Where a pointer command acts: screen pixels (origin bottom left), or an object named with @NAME,
// resolved to a screen point when the command runs.
struct Point {
  std::string object;  // empty: use pixel
  platform::Vec2 pixel{0, 0};
  bool isObject() const { return !object.empty(); }
  friend bool operator==(const Point&, const Point&) = default;
};

// Defaults of the commands that take an optional duration.
inline constexpr double kDefaultDragSeconds = 0.3;

struct Wait {
  int frames;  // `wait S` is round(S * 60) frames; `frames N` is N
  friend bool operator==(const Wait&, const Wait&) = default;
};
struct LoadScene {
  std::string name;
  friend bool operator==(const LoadScene&, const LoadScene&) = default;
};
struct Down {
  Point at;
  friend bool operator==(const Down&, const Down&) = default;
};
struct Move {
  Point to;
  int frames;  // one move event a frame, the last one at the target
  friend bool operator==(const Move&, const Move&) = default;
};
struct Up {
  friend bool operator==(const Up&, const Up&) = default;
};
struct Tap {
  Point at;
  friend bool operator==(const Tap&, const Tap&) = default;
};
struct Drag {
  Point from, to;
  int frames;  // of the move between the two
  friend bool operator==(const Drag&, const Drag&) = default;
};
struct KeyBack {
  friend bool operator==(const KeyBack&, const KeyBack&) = default;
};
struct Network {
  bool online;
  friend bool operator==(const Network&, const Network&) = default;
};
struct Dump {
  std::optional<std::string> object;  // nullopt: every object
  friend bool operator==(const Dump&, const Dump&) = default;
};

// `disable @NAME`: the object is switched off for the rest of its scene (a random stream that must
// stay in its room holds the door shut).
struct Disable {
  std::string object;
  friend bool operator==(const Disable&, const Disable&) = default;
};

struct Screenshot {
  std::filesystem::path file;
  friend bool operator==(const Screenshot&, const Screenshot&) = default;
};

// A stream of random single-finger touches (down, a few moves, up) over the whole screen, from a
// random generator of its own seeded with `seed`, so the same script plays the same stream anywhere.
struct RandomTouches {
  int count;
  std::uint64_t seed;
  friend bool operator==(const RandomTouches&, const RandomTouches&) = default;
};
// The ad commands (docs/ads.md). `ads main|secondary [unit ID] KEY VALUE`: a behaviour setting of a
// simulated network, checked when the script is read.
struct AdSetting {
  platform::ads::NetworkKind network;
  std::optional<std::string> unit;
  std::string key, value;
  friend bool operator==(const AdSetting&, const AdSetting&) = default;
};
// `ads families KEY VALUE`: a key of the families configuration, as in an `--ads` file's [families].
struct FamiliesSetting {
  std::string key, value;
  friend bool operator==(const FamiliesSetting&, const FamiliesSetting&) = default;
};
// `ads objects`: the shipped ad objects are made in the current scene.
struct AdObjects {
  friend bool operator==(const AdObjects&, const AdObjects&) = default;
};
// `ads call NAME`: one of the ad managers' operations (app/ad_operations.h).
struct AdCall {
  std::string operation;
  friend bool operator==(const AdCall&, const AdCall&) = default;
};
// `ads close`: the player presses the full-screen ad's close button.
struct AdClose {
  friend bool operator==(const AdClose&, const AdClose&) = default;
};
// `ads random N [SEED]`: the random ad workload of app/ad_workload.h.
struct AdRandom {
  int count;
  std::uint64_t seed;
  friend bool operator==(const AdRandom&, const AdRandom&) = default;
};
// `ads settle`: every ad answered and closed; an error line says what is not.
struct AdSettle {
  friend bool operator==(const AdSettle&, const AdSettle&) = default;
};

using Command =
    std::variant<Wait, LoadScene, Down, Move, Up, Tap, Drag, KeyBack, Network, Dump, Disable, Screenshot,
                 RandomTouches, AdSetting, FamiliesSetting, AdObjects, AdCall, AdClose, AdRandom, AdSettle>;

struct Step {
  int line;
  Command command;
};

struct Script {
  std::string fileName;  // as given, for messages
  std::vector<Step> steps;
};

// The script, or "FILE:LINE: message" for its first mistake. Scene names are checked against the
// scene registry; the finger's state is followed through the script (no `move` or `up` without a
// `down`, no second `down` before an `up`).
std::variant<Script, std::string> parse(std::string_view text, const std::string& fileName);
// Reads and parses a file; an unreadable file gives "cannot read script 'FILE': reason".
std::variant<Script, std::string> load(const std::filesystem::path& file);

}  // namespace app::script
