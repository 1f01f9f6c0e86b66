#pragma once
// CloudAnimation (on the main camera's object): clouds drift across the sky. One copy of a random
// template at a random height in [minY, maxY], then a pause of [minDelay, maxDelay] seconds before
// the next; every cloud moves at `speed` toward the x of `box`, where DestroyCloudsScript removes
// it (and its entry of `clouds`). Runs on a SceneryClock, so it holds while a pop-up freezes the room.
#include <vector>

#include "activities/scenery_clock.h"
#include "activities/scenery_stream.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

class CloudAnimation : public platform::Behaviour, public scenery::StreamFields {
  PLATFORM_COMPONENT(CloudAnimation)
 public:
  using ObjectList = scenery::ObjectList;

  ObjectList clouds;  // in flight, oldest first
  ObjectList cloudsToInstantiate;

  void Start() override;
  void Update() override;

 private:
  bool instantiateCloud = false;
  SceneryClock clock;
};
