#pragma once
// NAScript: keeps the scene object it sits on (with its children, such as a native ad panel) alive
// across scene loads, one at a time; a later scene's copy removes itself at creation.
#include "platform/behaviour.h"

class NAScript : public platform::Behaviour {
  PLATFORM_COMPONENT(NAScript)
 public:
  static inline platform::Ref<NAScript> instance;
  void Awake() override;
  static void ResetStatics();
};
