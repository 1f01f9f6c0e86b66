#include "platform/asset_path.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_loader.h"
#include "platform/scoped_env.h"

namespace {

// The installed game names its own built-in folder; $PLAYHOUSE_ASSETS still wins over it, and the
// sounds follow the same root as the sprites.
TEST(AssetRoot, TheEnvironmentWinsOverTheBuiltInFolderForSpritesAndSounds) {
  {
    testing_support::ScopedEnv unset("PLAYHOUSE_ASSETS", "");
    EXPECT_EQ(platform::assetRoot(), PLAYHOUSE_ASSET_DIR);
    platform::setBuiltInAssetRoot("/opt/games/share/playhouse");
    EXPECT_EQ(platform::assetRoot(), "/opt/games/share/playhouse");
    EXPECT_EQ(platform::soundDirectory(), "/opt/games/share/playhouse/sounds");
  }
  {
    testing_support::ScopedEnv env("PLAYHOUSE_ASSETS", "/scratch/usr/share/playhouse");
    EXPECT_EQ(platform::assetRoot(), "/scratch/usr/share/playhouse");
    EXPECT_EQ(platform::soundDirectory(), "/scratch/usr/share/playhouse/sounds");
  }
  platform::setBuiltInAssetRoot(PLAYHOUSE_ASSET_DIR);
}

}  // namespace
