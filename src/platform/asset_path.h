#pragma once
// Where the game's assets live: $PLAYHOUSE_ASSETS when set (tests of an installed copy), else the
// built-in folder: the build's assets folder (PLAYHOUSE_ASSET_DIR), or the folder the package puts
// them in for the installed game, whose main() names it before anything loads.
#include <filesystem>

namespace platform {

std::filesystem::path assetRoot();

// Replaces the built-in folder; called once at start-up, before the first asset is read.
void setBuiltInAssetRoot(std::filesystem::path folder);

}  // namespace platform
