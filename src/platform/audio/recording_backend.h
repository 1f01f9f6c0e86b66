#pragma once
// RecordingBackend: makes no sound and lists what would have been heard. The default backend, so
// tests and headless runs can read every start and every stop with its clip, effective volume
// (voice volume × master volume), loop flag, owning object and time, and the voices playing now.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

struct RecordedSound {
  enum class Kind { Start, Stop };
  Kind kind = Kind::Start;
  AudioBackend::VoiceId voice = 0;
  std::string clip;
  float volume = 0;  // effective volume when the voice started (starts only)
  bool loop = false;
  std::string source;  // name of the object whose audio source played it
  double time = 0;     // seconds of the clock given at construction
};

class RecordingBackend final : public AudioBackend {
 public:
  // A voice as it plays now.
  struct Voice {
    VoiceId id = 0;
    std::string clip;
    std::string source;
    float volume = 0;  // effective: voice volume × master volume
    bool loop = false;
    bool paused = false;
  };

  // clock gives the time stamped on entries (the audio system passes the world's real time).
  explicit RecordingBackend(std::function<double()> clock = {});

  VoiceId startVoice(const AudioClipRef& clip, float volume, bool loop, std::string_view owner) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void setVoicePaused(VoiceId voice, bool paused) override;
  void stopVoice(VoiceId voice) override;
  // A natural end: the voice leaves voices() without a Stop entry.
  void releaseVoice(VoiceId voice) override;
  bool isVoicePlaying(VoiceId voice) const override;
  void setMasterVolume(float volume) override;

  const std::vector<RecordedSound>& entries() const { return entries_; }
  std::vector<RecordedSound> starts() const;
  void clear() { entries_.clear(); }
  // Voices playing (or paused) now, in start order.
  std::vector<Voice> voices() const;
  const Voice* voice(VoiceId id) const;

 private:
  struct Live {
    Voice voice;
    float raw = 0;  // volume before the master volume
  };
  double now() const { return clock_ ? clock_() : 0.0; }
  Live* find(VoiceId id);

  std::function<double()> clock_;
  std::vector<RecordedSound> entries_;
  std::vector<Live> live_;
  VoiceId next_ = 1;
  float master_ = 1;
};

}  // namespace platform
