#pragma once
// ScreenShake: what a vibration looks like in the window. The whole frame jitters by up to
// kAmplitude pixels, dying away linearly over kDuration seconds; a vibration during a shake
// starts it again. The pattern is fixed, so it looks the same every time.
#include "platform/math.h"

namespace app {

class ScreenShake {
 public:
  static constexpr double kDuration = 0.2;
  static constexpr float kAmplitude = 8;

  void start(double now) { start_ = now; }
  // The frame's offset in pixels at `now` (seconds on the same clock as start); zero when still.
  platform::Vec2 offset(double now) const;

 private:
  double start_ = -1e9;
};

}  // namespace app
