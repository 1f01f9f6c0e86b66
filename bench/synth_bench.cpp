// Start-up cost of synthesising a sound at the work limit a .sound file may ask for: two 60 s voices,
// the costliest kind (a saw with a sweeping low-pass and vibrato) and a noise voice.
#include <benchmark/benchmark.h>

#include "platform/audio/sound_definition.h"
#include "platform/audio/synthesizer.h"

namespace {

void synthesizeAtTheLimit(benchmark::State& state) {
  const auto parsed = platform::parseSoundDefinition(
      "length 60\nvoice\n  wave saw\n  freq 440\n  vibrato 5 0.01\n  lowpass 2000 200\n"
      "voice\n  wave noise\n  lowpass 800\n");
  if (!parsed.sound) {
    state.SkipWithError(parsed.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::synthesize(*parsed.sound));
}
BENCHMARK(synthesizeAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
