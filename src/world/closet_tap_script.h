#pragma once
// ClosetTapScript: the tappable door part of a wardrobe (a tap activity): a tap opens or closes the
// wardrobe on parentObject. The item picker releases the camera when the finger lifts.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class ClosetTapScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(ClosetTapScript)
 public:
  // Carries the ClosetScript to toggle.
  platform::Ref<platform::GameObject> parentObject;

  void StartActivity() override;
  void StopActivity() override {}
};
