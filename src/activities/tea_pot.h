#pragma once
// TeaPot: on a carried pourer (a draggable Interactable with a kinematic Rigidbody2D). Carried
// against an empty glass it leaves the finger, flies to its pouring place, tilts, pours tea into
// the glass and comes back to where it started; after that it pours no more. Against a full glass
// it is only let go of where it is.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"

class TeaPot : public platform::Behaviour {
  PLATFORM_COMPONENT(TeaPot)
 public:
  platform::Ref<platform::ParticleSystem> TeaPS;
  platform::Ref<platform::GameObject> Tea;  // the tea shown in the glass, grown to scale 1

  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  void WaterDelay();

 private:
  void pour(platform::GameObject& glass);
  void poured(const platform::Ref<platform::GameObject>& glass);
};
