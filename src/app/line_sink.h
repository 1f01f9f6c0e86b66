#pragma once
// Where a headless run writes its record, one line per call (standard output in the executable).
#include <functional>
#include <string>

namespace app {

using LineSink = std::function<void(const std::string& line)>;

}  // namespace app
