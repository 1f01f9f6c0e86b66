/*
 * Sends each line to stderr and to the sink independently, so muting the echo does not stop
 * capture.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform::log {
namespace {
Sink g_sink;
bool g_echo = true;
}  // namespace

void write(Level level, std::string_view text) {
  if (g_echo) {
    // The length is passed along because a string_view need not end in a null byte.
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
  }
  if (g_sink) g_sink(level, text);
}

void info(std::string_view text) {
  write(Level::Info, text);
}
void error(std::string_view text) {
  write(Level::Error, text);
}

Sink setSink(Sink sink) {
  // Moved out before it is replaced, so the caller can restore it later.
  Sink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
}

void setEchoToStderr(bool echo) {
  g_echo = echo;
}

}  // namespace platform::log
