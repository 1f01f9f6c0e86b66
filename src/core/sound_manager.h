#pragma once
// SoundManager: the scene's sound-effect player. One audio source plays one-shot effects (they
// overlap), another plays one looping sound at a time. The current scene's manager is `instance`.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"

class SoundManager : public platform::Behaviour {
  PLATFORM_COMPONENT(SoundManager)
 public:
  static inline platform::Ref<SoundManager> instance;

  platform::Ref<platform::AudioSource> effectSource;
  platform::Ref<platform::AudioSource> loopSource;  // its looping is set on the source in the scene
  platform::AudioClipRef buttonClick;
  platform::AudioClipRef hitPSEffect;
  std::vector<platform::AudioClipRef> arrayOfCheerUps;
  platform::AudioClipRef LetsPlay;
  platform::AudioClipRef LetsGetCreative;

  void Awake() override;

  void PlayEffect(const platform::AudioClipRef& x);
  void PlayLoop(const platform::AudioClipRef& x);
  void StopLoop();
  void ChangeVolume(float value);
};
