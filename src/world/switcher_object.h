#pragma once
// SwitcherObject: an on/off device (a lamp, a radio, a tap). A tap switches it on: its looping
// sound plays on its own audio source and its objects show, or its particle effects play; the next
// tap switches it off. A one-shot particle device (isParticleLoopBased false) never stays on: every
// tap is a fresh burst whose sound is stopped when the first effect's duration has passed.
//
// With turnOffBGMusic the background music ("BGMusic") is silenced while the device sounds and
// gets its volume back when the device goes quiet: switched off, or, for a one-shot device, when a
// burst's sound is stopped.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "world/tap_activity.h"

class SwitcherObject : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(SwitcherObject)
 public:
  bool isParticleSystemBased = false;
  std::vector<platform::Ref<platform::GameObject>> arrayOfToTurnOn;
  std::vector<platform::Ref<platform::ParticleSystem>> arrayOfParticleSystems;
  bool isParticleLoopBased = true;
  platform::AudioClipRef tappingSound;
  platform::AudioClipRef loopingSound;

 private:
  platform::Ref<platform::AudioSource> audioSourceObject;

 public:
  bool turnOffBGMusic = false;

 private:
  float tmp = 0;

 public:
  // true: the next tap switches on; false: the next tap switches off.
  bool touchCount = true;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

 private:
  platform::Routine TurnOffSoundAfterTime(float timer);
  void stopSound();
  platform::AudioSource* backgroundMusic() const;
  void silenceBackgroundMusic();
  void restoreBackgroundMusic();

  bool musicSilenced = false;  // tmp holds the volume to give back
};
