#pragma once
// WaterPot: on the watering can (the lawn's water bucket). Carried against a sown flower pot that
// has not been watered it leaves the finger, flies over the pot, tilts and pours (WaterPS) for
// 1.5 s, waits, turns back, goes home to where it started and the pot grows its flower.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/tween.h"

class WaterPot : public platform::Behaviour {
  PLATFORM_COMPONENT(WaterPot)
 public:
  platform::Ref<platform::ParticleSystem> WaterPS;  // the water stream

 private:
  platform::Ref<platform::GameObject> tmp;  // the pot being watered

 public:
  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  // The steps after the pouring: the stream stops, then the can turns back and the flower grows.
  void WaterDelay();
  platform::TweenHandle Delay();

 private:
  platform::Routine water();
  bool wired = true;
};
