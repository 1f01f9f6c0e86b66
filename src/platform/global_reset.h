#pragma once
// Process-wide (static) state of the game and the engine registers a reset here, so that each test
// world and each replay run starts from the defaults, as a fresh start of the game would.
#include <functional>

namespace platform::globals {

void addReset(std::function<void()> reset);
void resetAll();

// Registers a reset at static-initialisation time.
struct ResetRegistration {
  explicit ResetRegistration(std::function<void()> reset) { addReset(std::move(reset)); }
};

}  // namespace platform::globals
