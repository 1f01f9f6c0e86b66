/*
 * An endless coroutine launched by Start waits before each log, so tick 1 comes after a second.
 */
#include "sandbox/sandbox_ticker.h"

#include <string>

#include "platform/log.h"

namespace sandbox {

void SandboxTicker::Start() {
  startRoutine(tick());
}

platform::Routine SandboxTicker::tick() {
  for (int n = 1;; ++n) {
    co_await platform::waitSeconds(1);
    platform::log::info("Sandbox tick " + std::to_string(n));
  }
}

}  // namespace sandbox
