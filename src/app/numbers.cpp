/*
 * Parses with std::from_chars, which ignores the locale, and accepts a result only if parsing
 * stopped exactly at the end of the text.
 */
#include "app/numbers.h"

#include <charconv>
#include <cmath>

namespace app {

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The isfinite test is needed because from_chars reads "inf" and "nan" as valid doubles.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A minus sign fails here, as does a value beyond 64 bits.
std::optional<std::uint64_t> parseWholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseSeconds(std::string_view text) {
  std::optional<double> value = parseNumber(text);
  if (!value || *value < 0 || *value > kMaxRunSeconds) return std::nullopt;
  return value;
}

int framesForSeconds(double seconds) {
  // Rounds to the nearest frame: 0.01 s is 0.6 and gives 1, 0.008 s is 0.48 and gives 0.
  return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace app
