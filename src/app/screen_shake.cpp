#include "app/screen_shake.h"

#include <cmath>

namespace app {

platform::Vec2 ScreenShake::offset(double now) const {
  const double t = now - start_;
  if (t < 0 || t >= kDuration) return {0, 0};
  // Two incommensurate wobbles, so the frame moves about rather than along a line.
  constexpr double kTwoPi = 6.283185307179586;
  const double fade = kAmplitude * (1 - t / kDuration);
  return {static_cast<float>(fade * std::sin(kTwoPi * 23 * t + 0.5)),
          static_cast<float>(fade * 0.7 * std::sin(kTwoPi * 17 * t + 2.0))};
}

}  // namespace app
