// The settings store's per-frame cost on a real file: a frame that rewrites an unchanged value (the
// common case: several components write their state every frame) and a frame that changes one value.
#include <benchmark/benchmark.h>

#include "platform/scoped_temp_dir.h"
#include "platform/settings_store.h"

namespace {

// Runs `frame` once per iteration, then reports the statements and transactions it issued per frame.
template <typename Frame>
void runFrames(benchmark::State& state, platform::SettingsStore& store, Frame frame) {
  const std::uint64_t statements = store.statementsExecuted();
  const std::uint64_t transactions = store.transactionsCommitted();
  for (auto _ : state) {
    frame();
    store.commitFrame();
  }
  state.counters["statements_per_frame"] = benchmark::Counter(
      static_cast<double>(store.statementsExecuted() - statements), benchmark::Counter::kAvgIterations);
  state.counters["transactions_per_frame"] = benchmark::Counter(
      static_cast<double>(store.transactionsCommitted() - transactions), benchmark::Counter::kAvgIterations);
}

void BM_FrameRewritingUnchangedValue(benchmark::State& state) {
  testing_support::ScopedTempDir dir;
  auto store = platform::SettingsStore::open(dir.path() / "settings.db");
  store->setInt("JarWatcher", 1);
  store->commitFrame();
  runFrames(state, *store, [&] { store->setInt("JarWatcher", 1); });
}
BENCHMARK(BM_FrameRewritingUnchangedValue);

// One transaction per iteration with the WAL journal and synchronous=NORMAL.
void BM_FrameChangingOneValue(benchmark::State& state) {
  testing_support::ScopedTempDir dir;
  auto store = platform::SettingsStore::open(dir.path() / "settings.db");
  int value = 0;
  runFrames(state, *store, [&] { store->setInt("InstrumentPlayed", ++value); });
}
BENCHMARK(BM_FrameChangingOneValue);

}  // namespace

BENCHMARK_MAIN();
