#pragma once
// ClockScript: a wall clock whose hands turn all the time, clockwise, the hour hand at a twelfth
// of the minute hand's speed. A tap switches between the normal and the fast speed.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class ClockScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(ClockScript)
 public:
  platform::Ref<platform::GameObject> hourHand;
  platform::Ref<platform::GameObject> minuteHand;
  float minuteHandSpeed = 6;
  float increaseSpeed = 360;

  void Start() override;
  void Update() override;
  void StartActivity() override;
  void StopActivity() override;

 private:
  bool stop = false;
  bool touchCount = false;
  float z1 = 0;
  float z2 = 0;
};
