/*
 * Turns the text of an ad settings file into an AdConfig or a single error message, in one pass
 * over the lines. loadAdConfig reads the whole file and hands its text to parseAdConfig, which
 * remembers the section opened by the latest header and sends each key and value to AdConfig::set
 * or to that section's own setter. The first bad line ends the pass, and the config filled so far
 * is dropped. Setters of other sections run as their lines are read, before the rest of the file
 * is checked.
 */
#include "platform/ads/ad_config_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace platform::ads {
namespace {

// The result is a view into s, so the text behind s must outlive it. For "  a b " the first kept
// index is 2 and the last 4, which gives the 3 characters "a b".
std::string_view trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A network's section, or another one of the game's (then `other` is set).
struct Section {
  NetworkKind network = NetworkKind::Main;
  std::optional<std::string> unit;
  // Points into the caller's OtherSections map, which must outlive the section; null for a
  // network's section.
  const SectionSetter* other = nullptr;
};

// With no other sections this gives "main or secondary", with one named families "main, secondary
// or families".
std::string expectedSections(const OtherSections& others) {
  std::vector<std::string> names{"main", "secondary"};
  for (const auto& entry : others) names.push_back(entry.first);
  std::string text = names[0];
  for (size_t i = 1; i < names.size(); ++i) text += (i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

// "[main]", "[secondary unit Interstitial_Android]", "[families]", or the error text.
std::variant<Section, std::string> parseSection(std::string_view header, const OtherSections& others) {
  // Needs a header of at least two characters; the caller has checked for both brackets, so the
  // shortest is "[]".
  std::string_view inner = trim(header.substr(1, header.size() - 2));
  // The whole inner text is looked up first, so another section's name may contain blanks and wins
  // over a network of the same name.
  if (auto it = others.find(inner); it != others.end()) return Section{.other = &it->second};
  const size_t blank = inner.find_first_of(" \t");
  const std::string_view name = inner.substr(0, blank);
  std::optional<NetworkKind> network = networkNamed(name);
  if (!network)
    return "unknown section '" + std::string(name) + "' (expected " + expectedSections(others) + ")";
  if (blank == std::string_view::npos) return Section{*network, std::nullopt};
  std::string_view rest = trim(inner.substr(blank));
  // The word must end after its 4 letters: "[main units]" is refused here, while "[main unit]"
  // passes and fails below for its empty id.
  if (!rest.starts_with("unit") || (rest.size() > 4 && rest[4] != ' ' && rest[4] != '\t'))
    return "expected [" + std::string(name) + "] or [" + std::string(name) + " unit ID]";
  const std::string_view unit = trim(rest.substr(4));
  if (unit.empty()) return "the unit section needs a unit id";
  return Section{*network, std::string(unit)};
}

}  // namespace

std::variant<AdConfig, std::string> parseAdConfig(std::string_view text, const std::string& fileName,
                                                  const OtherSections& others) {
  AdConfig config;
  std::optional<Section> section;
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    return fileName + ":" + std::to_string(lineNumber) + ": " + message;
  };
  for (std::string raw; std::getline(in, raw);) {
    ++lineNumber;
    // getline removes only the line feed, and trim keeps a carriage return, so without this a
    // header from a CRLF file would not end with ']'.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string_view line = trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      if (!line.ends_with(']')) return fail("a section header ends with ']'");
      auto parsed = parseSection(line, others);
      if (auto* error = std::get_if<std::string>(&parsed)) return fail(*error);
      section = std::get<Section>(parsed);
      continue;
    }
    // Only the first '=' separates, so "loadError = a=b" gives the value "a=b".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("expected 'key = value' or a [section]");
    if (!section) return fail("'" + std::string(line) + "' comes before any [main] or [secondary] section");
    const std::string_view key = trim(line.substr(0, equals));
    const std::string_view value = trim(line.substr(equals + 1));
    if (auto error = section->other ? (*section->other)(key, value)
                                    : config.set(section->network, section->unit, key, value))
      return fail(*error);
  }
  return config;
}

std::variant<AdConfig, std::string> loadAdConfig(const std::filesystem::path& file,
                                                 const OtherSections& others) {
  const std::string name = "'" + file.string() + "'";
  std::error_code ec;
  // Some systems let a folder be opened as a stream, so it is ruled out first. With the error code
  // overload a missing file does not throw but fails at the open below.
  if (std::filesystem::is_directory(file, ec)) return "cannot read ad settings " + name + ": it is a folder";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read ad settings " + name + ": " + std::strerror(errno);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return "cannot read ad settings " + name + ": read error";
  return parseAdConfig(text.str(), file.string(), others);
}

}  // namespace platform::ads
