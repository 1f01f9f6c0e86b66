#pragma once
// Strict number parsing for command-line values and script arguments: the whole text must be the
// number (no blanks, no trailing characters), and only finite values are accepted.
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// Longest run a command line or script may ask for: keeps frame counts well inside int.
inline constexpr double kMaxRunSeconds = 24 * 60 * 60;
inline constexpr int kFramesPerSecond = 60;
// Largest distance of a script's point from the screen's origin, in pixels: far beyond any screen, and
// small enough that the moves between two points stay exact in floats.
inline constexpr int kMaxPointPixels = 1000000;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

std::optional<double> parseNumber(std::string_view text);
std::optional<std::uint64_t> parseWholeNumber(std::string_view text);
// Seconds in [0, kMaxRunSeconds].
std::optional<double> parseSeconds(std::string_view text);
// round(seconds * 60): the number of fixed 1/60 s frames a span of seconds lasts.
int framesForSeconds(double seconds);

}  // namespace app
