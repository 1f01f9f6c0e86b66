// The ad networks' share of a frame: a frame with N answers waiting in the ad queue (the queue is
// scanned every frame, so its cost grows with what is waiting), and one round of the random ad
// workload with the shipped ad objects (an operation and its frames).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/ad_workload.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

void BM_FrameWithWaitingAnswers(benchmark::State& state) {
  platform::log::setEchoToStderr(false);
  platform::World world;
  platform::ads::AdNetworks& ads = world.ads();
  ads.config().set(platform::ads::NetworkKind::Main, std::nullopt, "latency", "100000");
  std::vector<std::unique_ptr<platform::ads::InterstitialAd>> waiting;
  for (int i = 0; i < state.range(0); ++i) {
    waiting.push_back(std::make_unique<platform::ads::InterstitialAd>(ads.main(), "u" + std::to_string(i)));
    waiting.back()->loadAd({});
  }
  for (auto _ : state) world.frame(1.0 / 60);
  state.counters["waiting"] = double(ads.dispatcher().pending());
}
BENCHMARK(BM_FrameWithWaitingAnswers)->Arg(0)->Arg(10)->Arg(1000);

void BM_WorkloadRound(benchmark::State& state) {
  platform::log::setEchoToStderr(false);
  platform::globals::resetAll();
  platform::World world;
  app::AdWorkload workload(world, 7);
  long long frames = 0;
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    frames += n;
  };
  for (auto _ : state) workload.run(1, step);
  state.counters["frames_per_round"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorkloadRound);

}  // namespace

BENCHMARK_MAIN();
