#pragma once
// glassesScript: a thing that drifts back to the world origin whenever it is left loose (without a
// parent). It does not drift while a finger carries it, and a drift stops as soon as the thing is
// put somewhere (given a parent), so it never pulls a thing off the place it was put on.
#include "platform/behaviour.h"
#include "platform/tween.h"

class glassesScript : public platform::Behaviour {
  PLATFORM_COMPONENT(glassesScript)
 public:
  void Update() override;

 private:
  platform::TweenHandle drift_;
};
