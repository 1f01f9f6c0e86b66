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
  // The house's touch sounds, short and soft like the click: a thing settling on the floor, a garment
  // put on a character, a character let go of.
  platform::AudioClipRef floorDropSound;
  platform::AudioClipRef dressUpSound;
  platform::AudioClipRef characterDropSound;

  void Awake() override;
  // With the sound switch off the scene's effects and loop start silent, also in scenes whose
  // settings panel (if any) does not apply the switch itself, like the main menu's.
  void Start() override;

  void PlayEffect(const platform::AudioClipRef& x);
  void PlayLoop(const platform::AudioClipRef& x);
  void StopLoop();
  void ChangeVolume(float value);

  // One of the current scene's common clips, once on its effect source, as the answer to a touch.
  // Nothing while the sound switch is off (whatever a scene without a settings panel left its
  // sources at), without a manager in the scene or without that clip.
  static void PlayTouchSound(platform::AudioClipRef SoundManager::*clip);
};
