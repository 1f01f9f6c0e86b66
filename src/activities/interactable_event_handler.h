#pragma once
// InteractableEventHandler: on a carried thing (with an Interactable) that tilts while it is held,
// as a shaker held up to play; with its particles and looping sound meanwhile, when it has them.
// It follows the Interactable's touch-down and touch-end events while it is enabled.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/particle_system.h"

class InteractableEventHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(InteractableEventHandler)
 public:
  float rotationAngle = 0;
  platform::Ref<platform::ParticleSystem> grainPS;
  platform::AudioClipRef soundToPlay;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void StartEffect();
  void EndEffect();

 private:
  float initialAngle = 0;
};
