// What the kitchen's memory costs: the room change into a kitchen that comes back from its saved
// arrangement (beside one that starts as built), a settled frame (the arrangement taken and found
// unchanged) and the frame that writes a changed arrangement to the file.
#include <benchmark/benchmark.h>

#include "platform/log.h"
#include "platform/scoped_temp_dir.h"
#include "platform/settings_store.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "world/room_memory.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kKitchen = "2-Kitchen";

// A kitchen left rearranged: the teddy on the shelf, a character out of the bar.
struct Kitchen {
  Kitchen() {
    log::setEchoToStderr(false);
    world.loadSceneNow(kKitchen);
    world.frame(kFrame);
    Transform& teddy = world.find("Teddy")->transform();
    teddy.setParent(&world.find("ShelfTop")->transform(), false);
    teddy.setLocalPosition({0.5f, 0, 0});
    Transform& mia = world.find("Mia")->transform();
    mia.setParent(nullptr, false);
    mia.setPosition({2, -3.5f, 0});
    for (int i = 0; i < 90; ++i) world.frame(kFrame);
  }
  ~Kitchen() { log::setEchoToStderr(true); }
  World world;
};

void roomChange(benchmark::State& state, bool remembered) {
  Kitchen k;
  const SettingsStore::Blob* saved = k.world.settings().findBlob(RoomMemory::keyOf(kKitchen));
  if (!saved) return state.SkipWithError("the kitchen was not saved");
  const SettingsStore::Blob blob = *saved;
  for (auto _ : state) {
    state.PauseTiming();
    k.world.loadSceneNow("1-Lobby");
    if (remembered)
      k.world.settings().setBlob(RoomMemory::keyOf(kKitchen), blob);
    else
      k.world.settings().deleteBlob(RoomMemory::keyOf(kKitchen));
    state.ResumeTiming();
    k.world.loadSceneNow(kKitchen);
    k.world.frame(kFrame);  // the Start pass, where the arrangement comes back
  }
}

void BM_RoomChangeIntoRememberedKitchen(benchmark::State& state) {
  roomChange(state, true);
}
BENCHMARK(BM_RoomChangeIntoRememberedKitchen)->Unit(benchmark::kMillisecond);

void BM_RoomChangeIntoKitchenAsBuilt(benchmark::State& state) {
  roomChange(state, false);
}
BENCHMARK(BM_RoomChangeIntoKitchenAsBuilt)->Unit(benchmark::kMillisecond);

// A settled kitchen frame with and without its memory: the difference is taking the arrangement.
void settledFrame(benchmark::State& state, bool remembering) {
  Kitchen k;
  k.world.findObjectOfType<RoomMemory>()->setEnabled(remembering);
  for (auto _ : state) k.world.frame(kFrame);
}
void BM_SettledKitchenFrameRemembering(benchmark::State& state) {
  settledFrame(state, true);
}
BENCHMARK(BM_SettledKitchenFrameRemembering);
void BM_SettledKitchenFrameNotRemembering(benchmark::State& state) {
  settledFrame(state, false);
}
BENCHMARK(BM_SettledKitchenFrameNotRemembering);

// Writing a changed kitchen arrangement in a frame's transaction, on a real file.
void BM_FrameWritingTheKitchen(benchmark::State& state) {
  Kitchen k;
  const SettingsStore::Blob* saved = k.world.settings().findBlob(RoomMemory::keyOf(kKitchen));
  if (!saved) return state.SkipWithError("the kitchen was not saved");
  SettingsStore::Blob blob = *saved;
  testing_support::ScopedTempDir dir;
  auto store = SettingsStore::open(dir.path() / "settings.db");
  int frame = 0;
  for (auto _ : state) {
    blob.bytes.back() = static_cast<char>('0' + frame++ % 10);  // a changed arrangement every frame
    store->setBlob(RoomMemory::keyOf(kKitchen), blob);
    store->commitFrame();
  }
  state.counters["bytes"] = static_cast<double>(blob.bytes.size());
}
BENCHMARK(BM_FrameWritingTheKitchen);

}  // namespace

BENCHMARK_MAIN();
