/*
 * Plays effects and a loop on two sources that a scene may leave unset, so each use checks its
 * source first. The sound switch acts as a volume at Start and as a test in PlayTouchSound;
 * PlayEffect and PlayLoop do not consult it.
 */
#include "core/sound_manager.h"

#include "core/game_manager.h"
#include "platform/global_reset.h"

namespace {
platform::globals::ResetRegistration reset([] { SoundManager::instance.reset(); });
}

void SoundManager::Awake() {
  instance = this;
}

void SoundManager::Start() {
  if (!GameManager::soundState) ChangeVolume(0);
}

void SoundManager::PlayEffect(const platform::AudioClipRef& x) {
  if (auto* source = effectSource.get(); source && x) source->playOneShot(x);
}

void SoundManager::PlayLoop(const platform::AudioClipRef& x) {
  auto* source = loopSource.get();
  if (!source) return;
  source->setClip(x);
  // A null clip replaces the old one without starting anything.
  if (x) source->play();
}

void SoundManager::StopLoop() {
  auto* source = loopSource.get();
  if (!source) return;
  source->stop();
  source->setClip(nullptr);
}

void SoundManager::ChangeVolume(float value) {
  for (auto* source : {effectSource.get(), loopSource.get()})
    if (source) source->setVolume(value);
}

void SoundManager::PlayTouchSound(platform::AudioClipRef SoundManager::*clip) {
  if (!GameManager::soundState) return;
  // `clip` names a member, such as &SoundManager::dressUpSound, and is looked up in whichever
  // manager is current.
  if (auto* manager = instance.get()) manager->PlayEffect(manager->*clip);
}
