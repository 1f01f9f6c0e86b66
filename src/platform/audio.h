#pragma once
// AudioSystem: the clip library, the listener's global volume and the playback of every audio
// source, through a replaceable backend. It keeps its own clock of each voice in real time
// (unscaled), so a non-looping clip ends at the same frame whatever the device does, and sounds go
// on while the game's time scale is 0. The default backend records instead of playing (tests and
// headless runs); the window build calls openDevice().
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/object.h"

namespace platform {

class World;
class RecordingBackend;

class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Frame step (after the GUI pass): advances every voice by the frame's real time and ends the
  // non-looping ones that have played their whole clip.
  void update();

  // --- clips ------------------------------------------------------------------------------------
  // The clip synthesised from assets/sounds/<name>.sound, made once and cached. A missing or
  // broken definition logs one line and gives a short silent clip of that name.
  AudioClipRef clip(const std::string& name);
  // A clip from raw PCM (44100 Hz mono), also put in the library under its name.
  AudioClipRef makeClip(const std::string& name, std::vector<std::int16_t> pcm);

  // --- listener ---------------------------------------------------------------------------------
  float globalVolume() const { return globalVolume_; }
  // Clamped to 0..1; applies at once to everything playing.
  void setGlobalVolume(float volume);

  // --- backends ---------------------------------------------------------------------------------
  // Stops everything playing on the current backend, then plays through the new one (null: silence).
  void useBackend(std::unique_ptr<AudioBackend> backend);
  // Plays through the sound device; without one, logs one line and goes on silently.
  void openDevice();
  AudioBackend& backend() { return *backend_; }
  // The recording backend when it is the one in use, else null.
  RecordingBackend* recording();
  // Voices playing now (paused ones included).
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  friend class AudioSource;
  struct Voice {
    AudioBackend::VoiceId id = 0;
    ObjectId source;
    AudioClipRef clip;  // as played (at the source's pitch)
    float volumeScale = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double elapsed = 0;  // seconds of the played clip heard so far
    double last = 0;     // real time it was last advanced to
  };

  // For AudioSource. A voice that is not a one-shot replaces the source's own clip.
  void play(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot);
  void stopClip(const AudioSource& source);
  void stopAll(const AudioSource& source);
  void setPaused(const AudioSource& source, bool paused);
  void refreshVolume(const AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  double time(const AudioSource& source) const;

  const Voice* clipVoice(const AudioSource& source) const;
  template <class Pred>
  void stopWhere(Pred pred);
  double now() const;

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  float globalVolume_ = 1;
  std::vector<Voice> voices_;
  std::unordered_map<std::string, AudioClipRef> library_;
};

}  // namespace platform
