#pragma once
// AudioBackend: the narrow interface between the audio system and whatever makes the sound.
// A voice is one clip playing once or looping. The audio system owns all decisions (what plays,
// when a non-looping clip has ended, volumes); a backend only starts, adjusts and stops voices.
// Every call comes from the main thread. Backends: RecordingBackend (tests and headless runs),
// NullBackend (silence), SdlMixerBackend (the window build).
#include <cstdint>
#include <string_view>

#include "platform/audio_clip.h"

namespace platform {

class AudioBackend {
 public:
  using VoiceId = std::uint32_t;  // 0 is never a voice
  virtual ~AudioBackend() = default;

  // Starts the clip at its beginning. volume is 0..1 before the master volume; owner names the
  // object that asked, for recordings. Returns 0 when the clip could not be started.
  virtual VoiceId startVoice(const AudioClipRef& clip, float volume, bool loop, std::string_view owner) = 0;
  virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void setVoicePaused(VoiceId voice, bool paused) = 0;
  // Stops the voice at once. Unknown ids are ignored (as by every call taking a voice).
  virtual void stopVoice(VoiceId voice) = 0;
  // The voice's clip has played to its end by the audio system's clock: forget the id and free
  // the voice once the device has finished what it still has to play (never cut off).
  virtual void releaseVoice(VoiceId voice) = 0;
  // False once the voice has been stopped or released, or when the device has finished it.
  virtual bool isVoicePlaying(VoiceId voice) const = 0;
  // The listener's volume, 0..1, multiplied into every voice.
  virtual void setMasterVolume(float volume) = 0;
};

}  // namespace platform
