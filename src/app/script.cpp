/*
 * Turns the text of a replay script into a list of typed commands without executing any of them.
 * load reads the file and passes its text to parse, which splits each line into tokens and gives
 * them to a LineParser made for that line. The parser's helpers throw Error at the first mistake,
 * and parse turns it into a returned message with the file name and line number. Whether the
 * finger is down is carried from line to line, so touch commands are checked in the order they are
 * written.
 */
#include "app/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/ad_operations.h"
#include "app/in_quotes.h"
#include "app/numbers.h"
#include "app/scene_check.h"
#include "core/families_config.h"

namespace app::script {
namespace {

// Thrown by the tokenizer and LineParser and caught in parse, which adds the position; it never
// leaves this file.
struct Error {
  std::string message;
};

// Splits a line into blank-separated tokens. Double quotes group blanks into a token and are
// dropped ("@\"Main Camera\"" is one token); '#' at the start of a token begins a comment.
std::vector<std::string> tokenize(std::string_view line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // Reached only between tokens, so a '#' inside a word, as in a#b, is kept as text.
    if (line[i] == '#') break;
    std::string token;
    // Quotes may open and close anywhere in a token, and a bare "" yields an empty token, which is
    // why some commands test their argument for emptiness.
    bool quoted = false;
    for (; i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')); ++i) {
      if (line[i] == '"')
        quoted = !quoted;
      else
        token += line[i];
    }
    // A quote cannot continue on the next line, because each line is tokenized alone.
    if (quoted) throw Error{"unterminated quote"};
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Parses a single line. The token list must not be empty, since the command is read from
// tokens_[0]; parse skips blank lines for this reason.
class LineParser {
 public:
  LineParser(std::vector<std::string> tokens, bool& fingerDown)
      : tokens_(std::move(tokens)), fingerDown_(fingerDown) {}

  Command parse() {
    const std::string& c = tokens_[0];
    // Seconds become frames here: "wait 0.5" is stored as 30 frames.
    if (c == "wait") return Wait{framesForSeconds(seconds(expectArgs(1, 1, "S (seconds)")[0]))};
    if (c == "frames") return Wait{frameCount(expectArgs(1, 1, "N (a whole number of frames)")[0])};
    if (c == "scene") return LoadScene{sceneName(expectArgs(1, 1, "NAME")[0])};
    // onlyPoint runs first, so a malformed point is reported ahead of a finger that is already
    // down.
    if (c == "down") return Down{fingerGoesDown(onlyPoint("X Y or @NAME"))};
    if (c == "move") return move();
    if (c == "up") {
      if (tokens_.size() != 1) throw Error{"'up' takes no arguments"};
      return fingerGoesUp();
    }
    if (c == "tap") {
      // A tap needs the finger up but leaves the tracked state alone, so another tap may follow
      // directly.
      needFingerUp();
      return Tap{onlyPoint("X Y or @NAME")};
    }
    if (c == "drag") return drag();
    if (c == "key") {
      if (expectArgs(1, 1, "back")[0] != "back") throw usage("back");
      return KeyBack{};
    }
    if (c == "net") {
      // Copies the string out of the temporary vector, which is gone at the end of the statement.
      // The minimum of one argument makes the [0] valid.
      const std::string state = expectArgs(1, 1, "online or offline")[0];
      if (state != "online" && state != "offline") throw usage("online or offline");
      return Network{state == "online"};
    }
    if (c == "dump") {
      std::vector<std::string> args = expectArgs(0, 1, "nothing or @NAME");
      if (args.empty()) return Dump{};
      if (!args[0].starts_with('@')) throw usage("nothing or @NAME");
      // Only the form of the name is checked now; the object is looked up when the command runs.
      return Dump{objectName(args[0])};
    }
    if (c == "disable") {
      const std::string name = expectArgs(1, 1, "@NAME")[0];
      if (!name.starts_with('@')) throw usage("@NAME");
      return Disable{objectName(name)};
    }
    if (c == "screenshot") {
      const std::string file = expectArgs(1, 1, "FILE")[0];
      if (file.empty()) throw usage("FILE");
      return Screenshot{file};
    }
    if (c == "random") {
      const std::vector<std::string> args = expectArgs(1, 2, "N [SEED] (touches, seed)");
      needFingerUp();
      std::optional<std::uint64_t> n = parseWholeNumber(args[0]);
      // The upper limit also keeps the later cast to int exact.
      if (!n || *n < 1 || *n > 1000000)
        throw Error{"'random': " + inQuotes(args[0]) + " is not a number of touches from 1 to 1000000"};
      // A seed left out becomes 1, while one that is present but malformed stays empty. The error
      // below can therefore use args[1], as it is reached only when two arguments were given.
      std::optional<std::uint64_t> seed =
          args.size() == 2 ? parseWholeNumber(args[1]) : std::optional<std::uint64_t>(1);
      if (!seed) throw Error{"'random': " + inQuotes(args[1]) + " is not a whole number seed"};
      return RandomTouches{static_cast<int>(*n), *seed};
    }
    if (c == "ads") return ads();
    throw Error{"unknown command " + inQuotes(c)};
  }

 private:
  const std::string& command() const { return tokens_[0]; }

  Error usage(const std::string& form) const { return Error{inQuotes(command()) + " expects " + form}; }

  // Counts the arguments without the command word and returns copies of them, so index 0 of the
  // result is the first argument.
  std::vector<std::string> expectArgs(size_t min, size_t max, const std::string& form) const {
    const size_t n = tokens_.size() - 1;
    if (n < min || n > max) throw usage(form);
    return {tokens_.begin() + 1, tokens_.end()};
  }

  float number(const std::string& token) const {
    std::optional<double> v = parseNumber(token);
    if (!v) throw Error{inQuotes(command()) + ": " + inQuotes(token) + " is not a number"};
    // Finite as a double is not enough: the finger works in floats, and a point far off the screen
    // would turn the moves between points into infinities.
    if (std::abs(*v) > kMaxPointPixels)
      throw Error{inQuotes(command()) + ": " + inQuotes(token) + " is not a pixel coordinate from -" +
                  std::to_string(kMaxPointPixels) + " to " + std::to_string(kMaxPointPixels)};
    return static_cast<float>(*v);
  }

  double seconds(const std::string& token) const {
    std::optional<double> v = parseSeconds(token);
    if (!v)
      throw Error{inQuotes(command()) + ": " + inQuotes(token) + " is not a number of seconds from 0 to " +
                  std::to_string(static_cast<int>(kMaxRunSeconds))};
    return *v;
  }

  // The limit is 86400 * 60 = 5184000 frames, the same longest span that "wait" allows in seconds.
  int frameCount(const std::string& token) const {
    const auto max = static_cast<std::uint64_t>(framesForSeconds(kMaxRunSeconds));
    std::optional<std::uint64_t> v = parseWholeNumber(token);
    if (!v || *v > max)
      throw Error{inQuotes(command()) + ": " + inQuotes(token) +
                  " is not a whole number of frames from 0 to " + std::to_string(max)};
    return static_cast<int>(*v);
  }

  // The registry is consulted during parsing, so scenes must be registered before a script is
  // loaded.
  std::string sceneName(const std::string& name) const {
    if (std::optional<std::string> error = unknownSceneError(name)) throw Error{*error};
    return name;
  }

  std::string objectName(const std::string& token) const {
    if (token.size() < 2) throw Error{inQuotes(command()) + ": '@' must be followed by an object name"};
    return token.substr(1);
  }

  // The point whose first token is tokens_[index]: @NAME (one token) or X Y (two); `used` tells which.
  Point pointAt(size_t index, size_t& used, const std::string& form) const {
    if (index >= tokens_.size()) throw usage(form);
    const std::string& t = tokens_[index];
    if (t.starts_with('@')) {
      used = 1;
      // A non-empty name marks a point to be found by object, and its coordinates are unused
      // zeros; the X Y form below leaves the name empty instead.
      return Point{objectName(t), {0, 0}};
    }
    if (index + 1 >= tokens_.size()) throw usage(form);
    used = 2;
    return Point{"", {number(t), number(tokens_[index + 1])}};
  }

  // A command whose only argument is a point.
  Point onlyPoint(const std::string& form) const {
    size_t used = 0;
    Point p = pointAt(1, used, form);
    // Refuses leftover tokens: "tap @A 5" has three tokens where 1 + 1 are expected.
    if (tokens_.size() != 1 + used) throw usage(form);
    return p;
  }

  // The optional duration after `used` argument tokens, as a move's frame count (at least one: a
  // move always sends an event).
  int moveFrames(size_t used, double defaultSeconds, const std::string& form) const {
    // Cannot wrap below zero, because pointAt has already shown that the used tokens exist.
    const size_t rest = tokens_.size() - 1 - used;
    if (rest > 1) throw usage(form);
    // A move without a duration has a default of 0 s, which the maximum raises to 1 frame; 0.5 s
    // gives 30.
    return std::max(1, framesForSeconds(rest == 1 ? seconds(tokens_.back()) : defaultSeconds));
  }

  Command move() {
    const std::string form = "X Y [S] or @NAME [S]";
    size_t used = 0;
    Point to = pointAt(1, used, form);
    const int frames = moveFrames(used, 0, form);
    if (!fingerDown_) throw Error{"'move' needs the finger down first (use 'down')"};
    return Move{std::move(to), frames};
  }

  // The second token selects the form. The fixed words are tried first, and whatever remains must
  // be the name of a network.
  Command ads() {
    const std::string form =
        "main|secondary [unit ID] KEY VALUE, families KEY VALUE, objects, call NAME, close, random N [SEED] "
        "or "
        "settle";
    if (tokens_.size() < 2) throw usage(form);
    const std::string& what = tokens_[1];
    if (what == "objects" || what == "close" || what == "settle") {
      if (tokens_.size() != 2) throw Error{"'ads " + what + "' takes no arguments"};
      if (what == "objects") return AdObjects{};
      if (what == "close") return AdClose{};
      return AdSettle{};
    }
    if (what == "call") {
      if (tokens_.size() != 3) throw usage("call NAME");
      if (!findAdOperation(tokens_[2]))
        throw Error{"'ads call': unknown ad operation " + inQuotes(tokens_[2])};
      return AdCall{tokens_[2]};
    }
    if (what == "families") {
      if (tokens_.size() != 4) throw usage("families KEY VALUE");
      // A throwaway configuration: setting the key on it tests key and value now, while the
      // command keeps the raw strings to be applied when it is played.
      FamiliesConfig check;
      if (auto error = SetFamiliesKey(check, tokens_[2], tokens_[3]))
        throw Error{"'ads families': " + *error};
      return FamiliesSetting{tokens_[2], tokens_[3]};
    }
    if (what == "random") {
      if (tokens_.size() < 3 || tokens_.size() > 4) throw usage("random N [SEED]");
      std::optional<std::uint64_t> n = parseWholeNumber(tokens_[2]);
      if (!n || *n < 1 || *n > 1000000)
        throw Error{"'ads random': " + inQuotes(tokens_[2]) + " is not a number of rounds from 1 to 1000000"};
      std::optional<std::uint64_t> seed =
          tokens_.size() == 4 ? parseWholeNumber(tokens_[3]) : std::optional<std::uint64_t>(1);
      if (!seed) throw Error{"'ads random': " + inQuotes(tokens_[3]) + " is not a whole number seed"};
      return AdRandom{static_cast<int>(*n), *seed};
    }
    std::optional<platform::ads::NetworkKind> network = platform::ads::networkNamed(what);
    if (!network) throw usage(form);
    // Index of the next unread token. For "ads main unit A K V W" it goes from 2 to 4, so the unit
    // is A, the key K and the value "V W".
    size_t at = 2;
    std::optional<std::string> unit;
    if (at < tokens_.size() && tokens_[at] == "unit") {
      if (at + 1 >= tokens_.size()) throw usage(what + " unit ID KEY VALUE");
      unit = tokens_[at + 1];
      at += 2;
    }
    if (at >= tokens_.size()) throw usage(what + " [unit ID] KEY VALUE");
    const std::string key = tokens_[at];
    std::string value;
    // Joins the remaining tokens with single blanks, so a longer run of blanks outside quotes
    // shrinks to one. With no tokens left the value is empty, and check.set decides whether that
    // is allowed.
    for (size_t i = at + 1; i < tokens_.size(); ++i) value += (i > at + 1 ? " " : "") + tokens_[i];
    platform::ads::AdConfig check;
    if (auto error = check.set(*network, unit, key, value)) throw Error{"'ads': " + *error};
    return AdSetting{*network, unit, key, value};
  }

  Command drag() {
    const std::string form = "@A @B [S] or X1 Y1 X2 Y2 [S]";
    size_t usedFrom = 0, usedTo = 0;
    Point from = pointAt(1, usedFrom, form);
    // The second point starts where the first ended, so the forms can be mixed: "drag @A 10 20
    // 0.5" uses 1 + 2 tokens and leaves one for the duration.
    Point to = pointAt(1 + usedFrom, usedTo, form);
    const int frames = moveFrames(usedFrom + usedTo, kDefaultDragSeconds, form);
    needFingerUp();
    return Drag{std::move(from), std::move(to), frames};
  }

  void needFingerUp() const {
    if (fingerDown_) throw Error{inQuotes(command()) + ": the finger is already down (use 'up' first)"};
  }
  // Together with fingerGoesUp this is the only place where the finger state changes; both test it
  // first, so down and up must alternate.
  Point fingerGoesDown(Point p) {
    needFingerUp();
    fingerDown_ = true;
    return p;
  }
  Up fingerGoesUp() {
    if (!fingerDown_) throw Error{"'up' needs the finger down first (use 'down')"};
    fingerDown_ = false;
    return {};
  }

  std::vector<std::string> tokens_;
  // Refers to a local of parse, which is how the state survives from one line's parser to the
  // next.
  bool& fingerDown_;
};

}  // namespace

std::variant<Script, std::string> parse(std::string_view text, const std::string& fileName) {
  Script script{fileName, {}};
  bool fingerDown = false;
  int lineNumber = 0;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Accepts files with Windows line ends, whose '\r' would otherwise stick to the last token.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      std::vector<std::string> tokens = tokenize(line);
      // Blank and comment lines add no step but have been counted, so reported numbers match the
      // file.
      if (tokens.empty()) continue;
      script.steps.push_back({lineNumber, LineParser(std::move(tokens), fingerDown).parse()});
    } catch (const Error& e) {
      // The first error ends the parse, and the steps gathered so far are discarded.
      return fileName + ":" + std::to_string(lineNumber) + ": " + e.message;
    }
  }
  return script;
}

std::variant<Script, std::string> load(const std::filesystem::path& file) {
  std::error_code ec;
  // Tested separately because on some systems a folder can be opened as a stream and fails only on
  // reading. The ec overload does not throw, so a missing file simply goes on to the open below,
  // which reports it.
  if (std::filesystem::is_directory(file, ec))
    return "cannot read script " + inQuotes(file.string()) + ": it is a folder";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read script " + inQuotes(file.string()) + ": " + std::strerror(errno);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file does not set bad() and so yields a script with no steps.
  if (in.bad()) return "cannot read script " + inQuotes(file.string()) + ": read error";
  return parse(text.str(), file.string());
}

}  // namespace app::script
