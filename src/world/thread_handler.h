#pragma once
// ThreadHandler: on a tappable object (with a 2D collider). A tap on it lifts every thread of the
// room onto the drag layer, over the room's things.
#include "platform/behaviour.h"

class ThreadHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(ThreadHandler)
 public:
  void OnMouseDown() override;
};
