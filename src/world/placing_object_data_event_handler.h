#pragma once
// PlacingObjectDataEventHandler: kept on some areas of the scenes; it has no behaviour.
#include "platform/behaviour.h"

class PlacingObjectDataEventHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(PlacingObjectDataEventHandler)
};
