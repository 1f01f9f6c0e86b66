/*
 * Builds a world from the options, without loading a scene. Global state is reset first, then the
 * world is created on the settings store in the data directory, and the network, ad and screen
 * options are applied to it. A headless run also gets a clock that depends on the options and the
 * world's own time, not on the date.
 */
#include "app/world_setup.h"

#include "core/families_config.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/settings_store.h"

namespace app {

platform::AppServices::TimePoint headlessClockStart(std::uint64_t seed) {
  constexpr auto kEpoch = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);
  // The remainder keeps any seed within the span; seed 0 starts at midnight UTC on 1 January 2024.
  return kEpoch + std::chrono::seconds(seed % kHeadlessClockSpan.count());
}

std::unique_ptr<platform::World> makeWorld(const Options& options) {
  platform::globals::resetAll();
  const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDir());
  auto world = std::make_unique<platform::World>(platform::WorldOptions{
      .seed = options.seed, .settings = platform::SettingsStore::open(dataDir / "settings.db")});
  if (options.offline) world->app().setReachability(platform::Reachability::NotReachable);
  if (options.adConfig) world->ads().config() = *options.adConfig;
  Families() = options.families;
  if (options.headless) {
    // Replays must not depend on when they run: the clock starts at a moment fixed by the command line
    // and moves with the run's own real time.
    const platform::AppServices::TimePoint start = options.clock.value_or(headlessClockStart(options.seed));
    // The clock keeps a plain pointer because the unique_ptr is moved to the caller while the
    // World it owns stays at the same address.
    platform::World* w = world.get();
    world->app().setClock([w, start] {
      return start + std::chrono::duration_cast<platform::AppServices::TimePoint::duration>(
                         std::chrono::duration<double>(w->time().unscaledTime));
    });
  }
  world->screen().width = options.width;
  world->screen().height = options.height;
  return world;
}

}  // namespace app
