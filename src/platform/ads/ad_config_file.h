#pragma once
// The `--ads FILE` format (docs/ads.md): sections "[main]", "[secondary]", "[main unit ID]" and
// "[secondary unit ID]", each followed by "key = value" lines; '#' starts a comment line. The whole
// file is checked before anything is used: the first mistake is reported as "FILE:LINE: what is
// wrong" and no configuration is returned.
//
// The game may read sections of its own from the same file ("[families]"): each "key = value" line
// of such a section goes to its setter, which returns the error text for a bad line.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ads/ad_config.h"

namespace platform::ads {

using SectionSetter = std::function<std::optional<std::string>(std::string_view key, std::string_view value)>;
using OtherSections = std::map<std::string, SectionSetter, std::less<>>;

std::variant<AdConfig, std::string> parseAdConfig(std::string_view text, const std::string& fileName,
                                                  const OtherSections& others = {});
// Reads and parses a file; an unreadable one gives "cannot read ad settings 'FILE': reason".
std::variant<AdConfig, std::string> loadAdConfig(const std::filesystem::path& file,
                                                 const OtherSections& others = {});

}  // namespace platform::ads
