/*
 * Keeps two lists: live_ holds the voices that exist now, entries_ the log of starts and stops.
 * startVoice adds to both, stopVoice logs and removes, releaseVoice removes without logging.
 * Volume and pause changes touch live_ alone, so a logged start keeps the volume it had.
 */
#include "platform/audio/recording_backend.h"

#include <algorithm>

namespace platform {

RecordingBackend::RecordingBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

AudioBackend::VoiceId RecordingBackend::startVoice(const AudioClipRef& clip, float volume, bool loop,
                                                   std::string_view owner) {
  if (!clip) return 0;
  const VoiceId id = next_++;
  // raw keeps the volume before the master, so a later setMasterVolume can recompute from it: 0.5
  // under master 0.5 is listed as 0.25, and as 0.5 once the master is 1.
  Live l{{id, clip->name(), std::string(owner), volume * master_, loop, false}, volume};
  // Logged before l is moved into live_, as the entry copies its strings.
  entries_.push_back(
      {RecordedSound::Kind::Start, id, l.voice.clip, l.voice.volume, loop, l.voice.source, now()});
  live_.push_back(std::move(l));
  return id;
}

RecordingBackend::Live* RecordingBackend::find(VoiceId id) {
  auto it = std::find_if(live_.begin(), live_.end(), [id](const Live& l) { return l.voice.id == id; });
  return it == live_.end() ? nullptr : &*it;
}

void RecordingBackend::setVoiceVolume(VoiceId id, float volume) {
  if (Live* l = find(id)) {
    l->raw = volume;
    l->voice.volume = volume * master_;
  }
}

void RecordingBackend::setVoicePaused(VoiceId id, bool paused) {
  if (Live* l = find(id)) l->voice.paused = paused;
}

void RecordingBackend::stopVoice(VoiceId id) {
  Live* l = find(id);
  if (!l) return;
  entries_.push_back(
      {RecordedSound::Kind::Stop, id, l->voice.clip, 0, l->voice.loop, l->voice.source, now()});
  // live_ is contiguous, so the pointer's offset from data() is the index to erase; l must not be
  // used afterwards.
  live_.erase(live_.begin() + (l - live_.data()));
}

void RecordingBackend::releaseVoice(VoiceId id) {
  if (Live* l = find(id)) live_.erase(live_.begin() + (l - live_.data()));
}

bool RecordingBackend::isVoicePlaying(VoiceId id) const {
  return voice(id) != nullptr;
}

void RecordingBackend::setMasterVolume(float volume) {
  master_ = volume;
  for (Live& l : live_) l.voice.volume = l.raw * master_;
}

std::vector<RecordedSound> RecordingBackend::starts() const {
  std::vector<RecordedSound> out;
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(out),
               [](const RecordedSound& e) { return e.kind == RecordedSound::Kind::Start; });
  return out;
}

std::vector<RecordingBackend::Voice> RecordingBackend::voices() const {
  std::vector<Voice> out;
  for (const Live& l : live_) out.push_back(l.voice);
  return out;
}

// The pointer goes into live_ and may dangle after a start, stop or release.
const RecordingBackend::Voice* RecordingBackend::voice(VoiceId id) const {
  for (const Live& l : live_)
    if (l.voice.id == id) return &l.voice;
  return nullptr;
}

}  // namespace platform
