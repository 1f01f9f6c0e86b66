#pragma once
// Seeded random numbers (--seed): the same seed gives the same game on every machine.
#include <cstdint>

#include "platform/math.h"

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // [0, 1)
  double value();
  // [min, max] for floats, [min, max) for integers, as the game's random ranges expect.
  float range(float min, float max);
  int range(int min, int maxExclusive);
  // A point taken uniformly inside the unit disc (length below 1). Drawn by rejection from the
  // square, with no trigonometry, so the same seed gives the same points on every machine.
  Vec2 insideUnitCircle();

 private:
  std::uint64_t state_[4];
};

}  // namespace platform
