/*
 * Tracks playing sounds as a list of voices, each pairing a backend voice id with the system's own
 * count of the seconds heard. Starting a sound adds a voice, calls for a source find its voices by
 * object id, and update() drops those that have ended. A source has at most one voice for its own
 * clip, next to any number of one-shots.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/internal/null_backend.h"
#include "platform/audio/internal/sdl_mixer_backend.h"
#include "platform/audio/recording_backend.h"
#include "platform/audio/sound_loader.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

AudioSystem::AudioSystem(World& world)
    : world_(world),
      backend_(std::make_unique<RecordingBackend>([&world] { return world.time().unscaledTime; })) {}

AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_) backend_->stopVoice(v.id);
}

double AudioSystem::now() const {
  return world_.time().unscaledTime;
}

// --- clips ---------------------------------------------------------------------------------------

AudioClipRef AudioSystem::clip(const std::string& name) {
  if (auto it = library_.find(name); it != library_.end()) return it->second;
  return library_[name] = loadSound(name);
}

AudioClipRef AudioSystem::makeClip(const std::string& name, std::vector<std::int16_t> pcm) {
  // Voices already playing hold their own reference, so replacing a name here does not change what
  // they play.
  return library_[name] = std::make_shared<const AudioClip>(name, std::move(pcm));
}

// --- listener and backends -----------------------------------------------------------------------

void AudioSystem::setGlobalVolume(float volume) {
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMasterVolume(globalVolume_);
}

void AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids mean something only to the backend that issued them, so they are stopped there
  // before it is replaced. The new backend then has to be told the current volume.
  for (const Voice& v : voices_) backend_->stopVoice(v.id);
  voices_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
  backend_->setMasterVolume(globalVolume_);
}

void AudioSystem::openDevice() {
  std::string error;
  if (auto device = SdlMixerBackend::open(error)) {
    useBackend(std::move(device));
    return;
  }
  log::error("No sound: the audio device could not be opened (" + error + ")");
  useBackend(std::make_unique<NullBackend>());
}

RecordingBackend* AudioSystem::recording() {
  return dynamic_cast<RecordingBackend*>(backend_.get());
}

// --- playback ------------------------------------------------------------------------------------

template <class Pred>
void AudioSystem::stopWhere(Pred pred) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (!pred(v)) return false;
    backend_->stopVoice(v.id);
    return true;
  });
}

void AudioSystem::play(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot) {
  if (!oneShot) stopClip(source);
  Voice v;
  v.source = source.id();
  // The pitch is fixed when the voice starts; `elapsed` counts seconds of this pitched clip.
  v.clip = withPitch(clip, source.pitch());
  v.volumeScale = volumeScale;
  v.pitch = source.pitch();
  v.loop = !oneShot && source.loop();
  v.oneShot = oneShot;
  v.last = now();
  v.id =
      backend_->startVoice(v.clip, source.effectiveVolume() * volumeScale, v.loop, source.gameObject().name);
  // An id of 0 means that no voice was started, so there is nothing to track.
  if (v.id != 0) voices_.push_back(std::move(v));
}

void AudioSystem::stopClip(const AudioSource& source) {
  stopWhere([&](const Voice& v) { return v.source == source.id() && !v.oneShot; });
}

void AudioSystem::stopAll(const AudioSource& source) {
  stopWhere([&](const Voice& v) { return v.source == source.id(); });
}

void AudioSystem::setPaused(const AudioSource& source, bool paused) {
  const double t = now();
  for (Voice& v : voices_) {
    // A voice already in the wanted state is passed over: moving `last` on a playing voice would
    // lose the time since the last update.
    if (v.source != source.id() || v.paused == paused) continue;
    v.paused = paused;
    v.last = t;  // the pause (or its end) starts now
    backend_->setVoicePaused(v.id, paused);
  }
}

// The voice's own scale is applied again, so a one-shot started at 0.8 plays at 0.4 once the
// source's effective volume is 0.5.
void AudioSystem::refreshVolume(const AudioSource& source) {
  for (const Voice& v : voices_)
    if (v.source == source.id()) backend_->setVoiceVolume(v.id, source.effectiveVolume() * v.volumeScale);
}

const AudioSystem::Voice* AudioSystem::clipVoice(const AudioSource& source) const {
  for (const Voice& v : voices_)
    if (v.source == source.id() && !v.oneShot) return &v;
  return nullptr;
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  const Voice* v = clipVoice(source);
  return v && !v->paused;
}

double AudioSystem::time(const AudioSource& source) const {
  const Voice* v = clipVoice(source);
  if (!v) return 0;
  const double length = v->clip->length();
  // A looping voice wraps, and the length check keeps fmod from dividing by zero. Multiplying by
  // the pitch converts back to the unpitched clip: 1 s heard at pitch 2 is position 2 s.
  const double played = v->loop && length > 0 ? std::fmod(v->elapsed, length) : std::min(v->elapsed, length);
  return played * v->pitch;
}

void AudioSystem::update() {
  const double t = now();
  std::erase_if(voices_, [&](Voice& v) {
    if (!v.paused) v.elapsed += t - v.last;
    v.last = t;
    // The small tolerance lets summed frame times that fall just short of the length end the clip
    // in this frame and not the next.
    const bool finished = !v.loop && v.elapsed >= v.clip->length() - 1e-9;
    // Either side can end a voice: this clock for a non-looping clip, or the backend when it
    // reports that the voice no longer plays.
    if (!finished && backend_->isVoicePlaying(v.id)) return false;
    backend_->releaseVoice(v.id);
    return true;
  });
}

}  // namespace platform
