#pragma once
// Where the game's assets live: the build's assets folder (PLAYHOUSE_ASSET_DIR), unless the
// environment variable PLAYHOUSE_ASSETS names another folder (installed builds, tests).
#include <filesystem>

namespace platform {

std::filesystem::path assetRoot();

}  // namespace platform
