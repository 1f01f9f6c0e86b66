#pragma once
// Plain-line platform log. Lines go to stderr (unless muted) and to an optional sink that tests and
// replay runs use to capture them. Texts are written exactly as given.
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Info, Error };

using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Replaces the capture sink (empty function: none). Returns the previous one.
Sink setSink(Sink sink);
void setEchoToStderr(bool echo);

}  // namespace platform::log
