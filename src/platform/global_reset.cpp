/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "platform/global_reset.h"

#include <vector>

namespace platform::globals {
namespace {
std::vector<std::function<void()>>& resets() {
  // Built on the first call, so static initialisers in other source files can register at any
  // time.
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void addReset(std::function<void()> reset) {
  resets().push_back(std::move(reset));
}

void resetAll() {
  for (auto& r : resets()) r();
}

}  // namespace platform::globals
