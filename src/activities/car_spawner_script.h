#pragma once
// CarSpawnerScript (on the main camera's object): cars drive past along the road, made and moved as
// CloudAnimation makes and moves clouds, with `car` for its list. A new car keeps its template's
// name and starts its engine sound, at full volume when the sound switch is on and silent when it
// is off; that stays so for the car's whole drive. Every frame each of its children tagged "tyre"
// turns at `tyreSpeed` (degrees per second) through its 2D rigid body. While a pop-up freezes the
// room the cars stand, their tyres still.
//
// A car template must carry an audio source and at least one "tyre" child, every tyre a 2D rigid
// body: a template that does not is named in one error line when the scene starts and left out.
#include <vector>

#include "activities/scenery_clock.h"
#include "activities/scenery_stream.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

class CarSpawnerScript : public platform::Behaviour, public scenery::StreamFields {
  PLATFORM_COMPONENT(CarSpawnerScript)
 public:
  using ObjectList = scenery::ObjectList;

  ObjectList car;  // in flight, oldest first
  ObjectList carsToInstantiate;
  float tyreSpeed = 0;

  void Start() override;
  void Update() override;

 private:
  void startEngine(platform::GameObject& made);

  bool instantiateCar = false;
  SceneryClock clock;
};
