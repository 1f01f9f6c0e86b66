#pragma once
// Sandbox sample of reading touches directly: counts the touches that begin on this object's 2D
// collider and logs "Sandbox target tapped N". It is not draggable and ignores touches that begin elsewhere,
// even if they later move onto it.
#include "platform/behaviour.h"

namespace sandbox {

class SandboxTapTarget final : public platform::Behaviour {
  PLATFORM_COMPONENT(SandboxTapTarget)
 public:
  void Update() override;

 private:
  int taps_ = 0;
};

}  // namespace sandbox
