/*
 * Picks the asset folder anew on each call: a non-empty PLAYHOUSE_ASSETS wins, even over
 * setBuiltInAssetRoot(), while an empty one counts as unset.
 */
#include "platform/asset_path.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path& builtIn() {
  static std::filesystem::path folder = PLAYHOUSE_ASSET_DIR;
  return folder;
}

}  // namespace

std::filesystem::path assetRoot() {
  if (const char* env = std::getenv("PLAYHOUSE_ASSETS"); env && *env) return env;
  return builtIn();
}

void setBuiltInAssetRoot(std::filesystem::path folder) {
  builtIn() = std::move(folder);
}

}  // namespace platform
