#pragma once
// The spinning wheel: wheel_rotator turns its Rigidbody2D at `speed` every frame; Stop_wheel is the
// button that stops it and starts it again (at 720 degrees a second). The button drives the first
// wheel_rotator of the scene, found before the first frame; a scene without one is one error
// line and the button only clicks.
#include "platform/behaviour.h"
#include "platform/object.h"
#include "world/tap_activity.h"

class wheel_rotator : public platform::Behaviour {
  PLATFORM_COMPONENT(wheel_rotator)
 public:
  float speed = 0;

  void Update() override;
};

class Stop_wheel : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(Stop_wheel)
 public:
  static constexpr float kTurningSpeed = 720;

  bool is_stop = false;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

 private:
  platform::Ref<wheel_rotator> main_obj;
};
