#pragma once
// ExitButtonHandler: a room's way out to the room selection screen.
#include "platform/behaviour.h"

class ExitButtonHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(ExitButtonHandler)
 public:
  void GotoSelection();
};
