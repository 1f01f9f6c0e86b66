/*
 * Turns a layer name into its draw position by linear search, remembering the unknown names
 * reported until a global reset.
 */
#include "platform/sorting_layer.h"

#include <set>
#include <string>

#include "platform/global_reset.h"
#include "platform/log.h"

namespace platform {
namespace {
std::set<std::string, std::less<>> g_reportedUnknown;
globals::ResetRegistration g_reset([] { g_reportedUnknown.clear(); });
}  // namespace

int sortingLayerIndex(std::string_view name) {
  for (size_t i = 0; i < kSortingLayers.size(); ++i)
    if (kSortingLayers[i] == name) return static_cast<int>(i);
  // emplace returns true in .second only for a newly inserted name.
  if (g_reportedUnknown.emplace(name).second)
    log::error("sorting layer: unknown name \"" + std::string(name) + "\", drawn in \"Default\"");
  return 0;
}

}  // namespace platform
