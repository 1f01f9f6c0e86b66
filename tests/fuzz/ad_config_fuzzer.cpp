// libFuzzer harness: any bytes as an `--ads FILE`, with the game's own [families] section, as the
// front-end reads it. The result is a configuration or one "FILE:LINE: ..." message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/families_config.h"
#include "platform/ads/ad_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FamiliesConfig families;
  const auto parsed =
      platform::ads::parseAdConfig(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ads",
                                   {{"families", [&families](std::string_view key, std::string_view value) {
                                       return SetFamiliesKey(families, key, value);
                                     }}});
  if (const auto* error = std::get_if<std::string>(&parsed); error && !error->starts_with("fuzz.ads:"))
    std::abort();
  return 0;
}
