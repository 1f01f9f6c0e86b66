/*
 * Reads the ad settings into local results first and writes them into the options only once the
 * load has succeeded.
 */
#include "app/ads_file.h"

#include "platform/ads/ad_config_file.h"

namespace app {

std::optional<std::string> readAdsFile(Options& options) {
  // A working copy, since the callback may have applied some keys before a later error.
  FamiliesConfig families = options.families;
  auto loaded = platform::ads::loadAdConfig(
      *options.ads, {{"families", [&families](std::string_view key, std::string_view value) {
                        return SetFamiliesKey(families, key, value);
                      }}});
  if (auto* error = std::get_if<std::string>(&loaded)) return *error;
  options.adConfig = std::move(std::get<platform::ads::AdConfig>(loaded));
  options.families = families;
  return std::nullopt;
}

}  // namespace app
