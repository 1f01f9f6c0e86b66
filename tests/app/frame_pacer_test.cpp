#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kBeat = 1.0 / 60;

// A frame loop on a simulated clock: each frame works `work` seconds, then presents (a working
// vsync waits for the next refresh at 60 Hz, a broken one returns at once), then sleeps what the
// pacer says. Returns the start time of every frame within `seconds`.
std::vector<double> frameStarts(bool claimsVsync, bool vsyncWaits, double work, double seconds,
                                bool presented = true, double slowFrameAt = -1) {
  app::FramePacer pacer(claimsVsync);
  std::vector<double> starts;
  for (double t = 0; t < seconds;) {
    starts.push_back(t);
    t += work + (std::abs(t - slowFrameAt) < kBeat / 2 ? 0.1 : 0);
    if (presented && vsyncWaits) t = std::ceil(t / kBeat - 1e-9) * kBeat;
    t += pacer.afterFrame(t, presented);
  }
  return starts;
}

int framesBetween(const std::vector<double>& starts, double from, double to) {
  int n = 0;
  for (double s : starts) n += s >= from && s < to;
  return n;
}

}  // namespace

TEST(FramePacer, HoldsSixtyFramesASecondWhateverTheVsync) {
  struct Case {
    const char* what;
    bool claimsVsync, vsyncWaits, presented;
  } cases[] = {
      {"working vsync", true, true, true},
      {"vsync that does not wait (found out after 30 frames)", true, false, true},
      {"no vsync", false, false, true},
      {"minimised window (nothing presented)", true, true, false},
  };
  for (const Case& c : cases) {
    const std::vector<double> starts = frameStarts(c.claimsVsync, c.vsyncWaits, 0.004, 3, c.presented);
    EXPECT_NEAR(framesBetween(starts, 1, 3), 120, 1) << c.what;
  }
}

TEST(FramePacer, ASlowFrameIsNotMadeUpForWithABurst) {
  const std::vector<double> starts = frameStarts(false, false, 0.004, 2, true, 1.0);
  for (size_t i = 1; i < starts.size(); ++i)
    EXPECT_GE(starts[i] - starts[i - 1], kBeat - 1e-9) << "frame " << i;
  EXPECT_NEAR(framesBetween(starts, 1.2, 2), 48, 1);
}
