/*
 * Toggles a device between on and off, with touchCount saying which way the next tap goes.
 * StartActivity does the switching: sound first, then background music, then particles or objects.
 * A one-shot particle device leaves the toggle alone and hands its switching off to a timed
 * routine. Both ways of going quiet run stopSound and then restoreBackgroundMusic, which relies on
 * the volume and flag kept by silenceBackgroundMusic. StopActivity only frees the camera when the
 * finger lifts; the device keeps its state.
 */
#include "world/switcher_object.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/tap_guard.h"

namespace {
TapActivityRegistration<SwitcherObject> row("SwitcherObject");
}

void SwitcherObject::Start() {
  audioSourceObject = gameObject().getComponent<platform::AudioSource>();
  if (auto* box = gameObject().getComponent<platform::BoxCollider2D>()) box->setTrigger(true);
  // An object without an audio source gets its own looping one, silent if sound is off at this
  // moment; an existing source keeps its settings.
  if (!audioSourceObject)
    audioSourceObject = &gameObject().addComponent<platform::AudioSource>(platform::AudioSourceSettings{
        .volume = GameManager::soundState ? 1.0f : 0.0f, .loop = true, .playOnAwake = false});
  gameObject().layer = physics_layers::TappableObject;
}

void SwitcherObject::StartActivity() {
  if (!tap_guard::allows(*this)) return;
  CameraController::stop = true;
  platform::AudioSource* source = audioSourceObject.get();
  if (touchCount) {
    if (source) {
      if (tappingSound) source->playOneShot(tappingSound);
      // The clip is replaced even when loopingSound is empty, so no earlier loop stays on the
      // source; the tapping sound is a one-shot and does not use this clip.
      source->setClip(loopingSound);
      if (loopingSound) source->play();
    }
    if (turnOffBGMusic) silenceBackgroundMusic();
    if (isParticleSystemBased) {
      for (const auto& ref : arrayOfParticleSystems)
        if (auto* effect = ref.get()) effect->play();
      if (!isParticleLoopBased) {
        auto* first = arrayOfParticleSystems.empty() ? nullptr : arrayOfParticleSystems.front().get();
        if (!first)
          platform::log::info("SwitcherObject on '" + gameObject().name +
                              "': a one-shot device needs a first particle effect to time its sound");
        // Without a first effect the timer is 0, so the sound is not left looping.
        startRoutine(TurnOffSoundAfterTime(first ? first->duration : 0));
        // Returning here skips the flip of touchCount, so it stays true and the next tap is
        // another burst rather than a switch-off.
        return;
      }
    } else {
      for (const auto& ref : arrayOfToTurnOn)
        if (auto* o = ref.get()) o->setActive(true);
    }
  } else {
    stopSound();
    if (turnOffBGMusic) restoreBackgroundMusic();
    if (isParticleSystemBased) {
      for (const auto& ref : arrayOfParticleSystems)
        if (auto* effect = ref.get()) effect->stop();
    } else {
      for (const auto& ref : arrayOfToTurnOn)
        if (auto* o = ref.get()) o->setActive(false);
    }
  }
  touchCount = !touchCount;
}

void SwitcherObject::StopActivity() {
  CameraController::stop = false;
}

platform::Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
  co_await platform::waitSeconds(timer);
  // Only the sound and the music are ended here; the particle effects are left to run out by
  // themselves.
  stopSound();
  if (turnOffBGMusic) restoreBackgroundMusic();
}

void SwitcherObject::stopSound() {
  if (auto* source = audioSourceObject.get()) {
    source->stop();
    source->setClip(nullptr);
  }
}

platform::AudioSource* SwitcherObject::backgroundMusic() const {
  platform::GameObject* music = world().find("BGMusic");
  auto* source = music ? music->getComponent<platform::AudioSource>() : nullptr;
  if (!source)
    platform::log::info("SwitcherObject on '" + gameObject().name + "': no BGMusic audio source to silence");
  return source;
}

// Only the first of several bursts saves the volume: a later one would save the silence.
void SwitcherObject::silenceBackgroundMusic() {
  auto* music = backgroundMusic();
  if (!music) return;
  if (!musicSilenced) tmp = music->volume();
  musicSilenced = true;
  music->setVolume(0);
}

void SwitcherObject::restoreBackgroundMusic() {
  // Without a saved volume there is nothing to give back, and writing tmp would set the music to
  // its initial 0.
  if (!musicSilenced) return;
  // Clearing the flag lets the next silencing save the volume afresh, including any change made in
  // between.
  musicSilenced = false;
  if (auto* music = backgroundMusic()) music->setVolume(tmp);
}
