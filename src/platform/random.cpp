/*
 * Produces repeatable random numbers from four 64-bit words of state. All results draw on next(),
 * so an added or skipped draw shifts every later one.
 */
#include "platform/random.h"

namespace platform {
namespace {
// Advances x itself, so repeated calls from one seed fill the state with different words.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**: small, fast and identical everywhere.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::value() {
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so 1 is never
  // reached.
  return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::range(float min, float max) {
  return min + float(value()) * (max - min);
}

int Random::range(int min, int maxExclusive) {
  // An empty range makes no draw.
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span can exceed an int.
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
  return int(std::int64_t(min) + std::int64_t(next() % span));
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    const float x = float(value() * 2 - 1);
    const float y = float(value() * 2 - 1);
    if (x * x + y * y < 1) return {x, y};
  }
}

}  // namespace platform
