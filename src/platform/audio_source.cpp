/*
 * Holds a source's settings and passes playback requests to the world's audio system, which is
 * handed the source itself and answers for what is playing. Volume and mute changes are pushed to
 * it at once, while pitch is only stored here. Activation changes and detaching stop the source's
 * sounds.
 */
#include "platform/audio_source.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace {
AudioSourceSettings clamped(AudioSourceSettings s) {
  s.volume = std::clamp(s.volume, 0.0f, 1.0f);
  s.pitch = std::clamp(s.pitch, 0.1f, 3.0f);
  return s;
}
}  // namespace

AudioSource::AudioSource(AudioSourceSettings settings) : settings_(clamped(std::move(settings))) {}

// awake_ is left false, so the copy's first activation counts as waking up and can trigger
// playOnAwake.
AudioSource::AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

void AudioSource::setClip(AudioClipRef clip) {
  // Setting the same clip again must not interrupt it. An empty clip stops the current one and
  // makes later play() calls do nothing.
  if (clip == settings_.clip) return;
  world().audio().stopClip(*this);
  settings_.clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  world().audio().refreshVolume(*this);
}

void AudioSource::setMute(bool mute) {
  settings_.mute = mute;
  world().audio().refreshVolume(*this);
}

void AudioSource::setPitch(float pitch) {
  settings_.pitch = std::clamp(pitch, 0.1f, 3.0f);
}

bool AudioSource::canPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  log::info(std::string("Can not ") + what + " a disabled audio source: " + gameObject().path());
  return false;
}

void AudioSource::play() {
  if (!settings_.clip || !canPlay("play")) return;
  world().audio().play(*this, settings_.clip, 1, false);
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!clip) {
    log::error("PlayOneShot was called with no audio clip: " + gameObject().path());
    return;
  }
  if (!canPlay("play a one-shot on")) return;
  // A negative scale becomes 0; there is no upper limit here, so a scale above 1 is passed on.
  world().audio().play(*this, clip, std::max(0.0f, volumeScale), true);
}

void AudioSource::stop() {
  world().audio().stopAll(*this);
}

void AudioSource::pause() {
  world().audio().setPaused(*this, true);
}

void AudioSource::unPause() {
  world().audio().setPaused(*this, false);
}

bool AudioSource::isPlaying() const {
  return world().audio().isPlaying(*this);
}

double AudioSource::time() const {
  return world().audio().time(*this);
}

void AudioSource::onActivationChanged() {
  // Stops unconditionally: a play during a scene build comes before the first activation news.
  const bool wasAwake = awake_;
  // Comparing with the previous state means only a change from inactive to active starts the clip;
  // a repeated notice while awake does not restart it.
  awake_ = isActiveAndEnabled();
  if (!awake_)
    world().audio().stopAll(*this);
  else if (!wasAwake && settings_.playOnAwake)
    play();
}

void AudioSource::onDetached() {
  world().audio().stopAll(*this);
}

}  // namespace platform
