#pragma once
// How long this process has been running, from the kernel's record of its start
// (/proc/self/stat, in clock ticks: 10 ms here), so it includes loading the program and its
// libraries. nullopt where that record cannot be read.
#include <optional>

namespace app {

std::optional<double> secondsSinceProcessStart();

}  // namespace app
