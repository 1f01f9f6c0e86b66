/*
 * Turns linear progress into eased progress. evaluateEase settles both ends first, then picks one
 * formula by curve; the bounce has its own helper because it is built from four parabolas. Out
 * curves are written in u = 1 - t, which makes them the matching In curve turned around.
 */
#include "platform/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // same overshoot for each half of InOutBack

// Each piece is the same parabola shifted sideways and lifted, and neighbouring pieces meet at
// height 1. For t = 0.5 the second piece applies: t becomes about -0.045 and the result is 0.7656.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float evaluateEase(Ease ease, float t) {
  // The ends are exact for every curve, so a finished tween sits exactly on its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack:
      return 1 - u * u * ((kBack + 1) * u - kBack);
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float s = 2 * t;
        // At t = 0.25, s is 0.5 and the result is about -0.1, the dip below the start.
        return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
      }
      const float s = 2 * u;
      return 1 - s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
    }
    case Ease::OutElastic:
      // The formula alone gives about 1.0005 at t = 1; the early return above hides that small
      // step.
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
      return outBounce(t);
  }
  return t;
}

}  // namespace platform
