#pragma once
// Sandbox sample of a timed sequence: logs "Sandbox tick N" once a second of game time.
#include "platform/behaviour.h"

namespace sandbox {

class SandboxTicker final : public platform::Behaviour {
  PLATFORM_COMPONENT(SandboxTicker)
 public:
  void Start() override;

 private:
  platform::Routine tick();
};

}  // namespace sandbox
