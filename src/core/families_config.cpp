/*
 * Holds the one families configuration of the process and sets single fields of it from text.
 * SetFamiliesKey groups keys by the type of value they take and writes only after the parse has
 * succeeded.
 */
#include "core/families_config.h"

#include "platform/ads/ad_config.h"
#include "platform/global_reset.h"

namespace {

FamiliesConfig families;
// Assigns in place, so references handed out by Families() stay valid and see the defaults.
platform::globals::ResetRegistration reset([] { families = FamiliesConfig{}; });

}  // namespace

FamiliesConfig& Families() {
  return families;
}

std::optional<std::string> SetFamiliesKey(FamiliesConfig& config, std::string_view key,
                                          std::string_view value) {
  using platform::ads::badValue;
  // A key admitted here needs its own branch in the chain below, whose last branch takes whatever
  // is left as the pacing switch.
  if (key == "full-screen-pacing" || key == "app-open" || key == "native" || key == "grown-up-check") {
    std::optional<bool> v = platform::ads::parseYesNo(value);
    if (!v) return badValue(key, value, "yes or no");
    (key == "app-open"         ? config.appOpenAds
     : key == "native"         ? config.nativeAds
     : key == "grown-up-check" ? config.grownUpBeforeRewardedUnlock
                               : config.fullScreenPacing.on) = *v;
  } else if (key == "quiet-after-launch" || key == "full-screen-gap") {
    std::optional<double> v = platform::ads::parseSeconds(value);
    if (!v) return badValue(key, value, "seconds, 0 or more");
    (key == "full-screen-gap" ? config.fullScreenPacing.gap : config.fullScreenPacing.quietAfterLaunch) = *v;
  } else {
    return "unknown key '" + std::string(key) + "'";
  }
  return std::nullopt;
}
