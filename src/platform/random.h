#pragma once
// Seeded random numbers (--seed): the same seed gives the same game on every machine.
#include <cstdint>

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

 private:
  std::uint64_t state_[4];
};

}  // namespace platform
