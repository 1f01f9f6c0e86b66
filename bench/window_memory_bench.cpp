// Peak memory with the window open through every scene: the game's world and window (as the window
// front-end makes them, sound device included) visit every registered scene twice, drawing
// kFramesPerScene frames in each; the figures are the process's peak resident size (VmHWM) and its
// resident size at the end, and the slowest second visit of a scene (its load and first frame
// shown, art rasterised again where it was left behind). Needs a display (scripts/measure-memory starts Xvfb
// when there is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/options.h"
#include "app/world_setup.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene_registry.h"
#include "platform/window/sdl_window.h"
#include "platform/world.h"

namespace {

constexpr int kFramesPerScene = 20;
constexpr int kLaps = 2;

// A "Vm...:  N kB" line of /proc/self/status, in megabytes; 0 where there is none.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  return 0;
}

void BM_WindowThroughEveryScene(benchmark::State& state) {
  std::string error;
  auto window = platform::SdlWindow::open({}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  platform::log::setEchoToStderr(false);
  app::Options options;
  char folder[] = "/tmp/window-memory-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("cannot make a settings folder");
    return;
  }
  options.dataDir = folder;
  options.offline = true;
  double slowestReentry = 0;
  for (auto _ : state) {
    auto world = app::makeWorld(options);
    world->audio().openDevice();
    for (int lap = 0; lap < kLaps; ++lap)
      for (const std::string& scene : platform::scenes::names()) {
        const auto loading = std::chrono::steady_clock::now();
        world->loadSceneNow(scene);
        for (int i = 0; i < kFramesPerScene && window->pollEvents(*world); ++i) {
          world->frame(1.0 / 60);
          window->present(*world);
          if (i == 0 && lap > 0)
            slowestReentry =
                std::max(slowestReentry,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loading)
                             .count());
        }
      }
    world.reset();
  }
  platform::log::setEchoToStderr(true);
  std::filesystem::remove_all(folder);
  state.counters["peak_MB"] = statusMegabytes("VmHWM");
  state.counters["end_MB"] = statusMegabytes("VmRSS");
  state.counters["slowest_reentry_ms"] = slowestReentry;
}
BENCHMARK(BM_WindowThroughEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
