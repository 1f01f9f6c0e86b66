#include "app/world_setup.h"

#include "core/families_config.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/settings_store.h"

namespace app {

std::unique_ptr<platform::World> makeWorld(const Options& options) {
  platform::globals::resetAll();
  const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDir());
  auto world = std::make_unique<platform::World>(platform::WorldOptions{
      .seed = options.seed, .settings = platform::SettingsStore::open(dataDir / "settings.db")});
  if (options.offline) world->app().setReachability(platform::Reachability::NotReachable);
  if (options.adConfig) world->ads().config() = *options.adConfig;
  Families() = options.families;
  world->screen().width = options.width;
  world->screen().height = options.height;
  return world;
}

}  // namespace app
