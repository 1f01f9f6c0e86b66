#pragma once
// DestroyCloudsScript: on a 2D trigger at the end of the outdoor path. A cloud that arrives there is
// taken out of the main camera's CloudAnimation.clouds and destroyed; a car is logged by its name,
// taken out of the main camera's CarSpawnerScript.car and destroyed. Anything else passes.
//
// It is the arriving cloud's own entry that goes, wherever it stands in the list: clouds made at
// different starting points do not arrive in the order they were made, and taking the oldest entry
// instead would leave a live cloud without one, hanging in the sky for good.
#include "platform/behaviour.h"

class DestroyCloudsScript : public platform::Behaviour {
  PLATFORM_COMPONENT(DestroyCloudsScript)
 public:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};
