#pragma once
// The `--ads FILE` of the command line (docs/ads.md): how the simulated networks behave, and the
// [families] section with the game's families configuration.
#include <optional>
#include <string>

#include "app/options.h"

namespace app {

// Reads options.ads into options.adConfig and options.families; the one-line error otherwise, with
// the options unchanged.
std::optional<std::string> readAdsFile(Options& options);

}  // namespace app
