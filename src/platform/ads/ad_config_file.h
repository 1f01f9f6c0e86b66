#pragma once
// The `--ads FILE` format (docs/ads.md): sections "[main]", "[secondary]", "[main unit ID]" and
// "[secondary unit ID]", each followed by "key = value" lines; '#' starts a comment line. The whole
// file is checked before anything is used: the first mistake is reported as "FILE:LINE: what is
// wrong" and no configuration is returned.
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ads/ad_config.h"

namespace platform::ads {

std::variant<AdConfig, std::string> parseAdConfig(std::string_view text, const std::string& fileName);
// Reads and parses a file; an unreadable one gives "cannot read ad settings 'FILE': reason".
std::variant<AdConfig, std::string> loadAdConfig(const std::filesystem::path& file);

}  // namespace platform::ads
