#pragma once
// Frame clock. Game time is real time scaled by timeScale; at timeScale 0 game time, game-time waits,
// tweens and fixed steps stand still while real time goes on.
namespace platform {

struct Time {
  static constexpr float kFixedDelta = 0.02f;
  static constexpr float kMaxFixedCatchUp = 1.0f / 3;  // game seconds of fixed steps one frame may run

  double time = 0;              // game seconds since start
  double unscaledTime = 0;      // real seconds since start
  float deltaTime = 0;          // game seconds of this frame (kFixedDelta inside fixed steps)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  float fixedDeltaTime = kFixedDelta;
  long long frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

}  // namespace platform
