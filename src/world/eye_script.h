#pragma once
// EyeScript: makes a character blink. On an eyelid object: the eyelid is hidden (eye open) for a
// random time between minDelay and maxDelay seconds, then shown (eye closed) for 0.25 s, forever.
// The eyelid is the object's sprite renderer, or its UI image.
#include "platform/behaviour.h"

class EyeScript : public platform::Behaviour {
  PLATFORM_COMPONENT(EyeScript)
 public:
  float minDelay = 0;
  float maxDelay = 0;
  bool IsSpriteRendererBased = false;
  bool IsImageBased = false;

  void Start() override;
  void OpenEyeLid();
  void CloseEyeLid();

 private:
  void showEyeLid(bool shown);
};
