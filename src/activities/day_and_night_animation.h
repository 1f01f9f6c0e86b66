#pragma once
// DayAndNightAnimation: the outdoor sky's day and night. Each half lasts `delayTime` seconds; then
// the day backgrounds fade out and the night ones in (the stars start as each night fade ends), the
// lamps light up, and after the next `delayTime` it all turns back. Every fade takes `fadeSpeed`
// seconds and changes only its sprite's alpha. The cycle runs from the scene's start to its end, on
// a SceneryClock: it holds, fades and stars included, while a pop-up freezes the room.
//
// The backgrounds and lamps must each carry a sprite renderer: one that does not is named in one
// error line when the scene starts and left out of the cycle.
#include <vector>

#include "activities/scenery_clock.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"

class DayAndNightAnimation : public platform::Behaviour {
  PLATFORM_COMPONENT(DayAndNightAnimation)
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

  static inline bool isDayTime = true;

  ObjectList dayBg;
  ObjectList nightBg;
  platform::Ref<platform::GameObject> sun;   // not read
  platform::Ref<platform::GameObject> moon;  // not read
  ObjectList lampLights;
  platform::Ref<platform::ParticleSystem> starPS;
  float delayTime = 0;
  float fadeSpeed = 0;

  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  platform::Routine Cycle();
  void SwitchToNight();
  void SwitchToDay();
  void fadeAll(const ObjectList& sprites, float alpha, bool thenStars = false);
  void holdFades(bool hold);

  SceneryClock clock;
};
