#include "platform/asset_path.h"

#include <cstdlib>

namespace platform {

std::filesystem::path assetRoot() {
  if (const char* env = std::getenv("PLAYHOUSE_ASSETS"); env && *env) return env;
  return PLAYHOUSE_ASSET_DIR;
}

}  // namespace platform
