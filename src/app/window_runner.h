#pragma once
// The window run: the start scene in an SDL window at 60 frames a second, with sound, mouse and
// touch input, until the window is closed, the game quits, or --seconds of real time have passed.
// Log lines go to standard error. The options are expected to be valid (parseOptions, and a
// registered scene).
#include <chrono>

#include "app/options.h"

namespace app {

// The exit code (exit_codes.h): ok; failed when no window could be opened or the screenshot
// could not be written. `mainEntered` is when main() began, for --exit-after-first-frame.
int runWindow(const Options& options, std::chrono::steady_clock::time_point mainEntered);

}  // namespace app
