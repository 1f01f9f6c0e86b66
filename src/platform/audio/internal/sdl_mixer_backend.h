#pragma once
// SdlMixerBackend: plays voices through SDL2_mixer on the sound device (the window build).
// The device is opened at 44100 Hz, signed 16-bit mono, with no format changes allowed (SDL
// converts to the hardware's format), so a clip's PCM is handed to the mixer as it is, without a
// copy: each voice keeps its clip alive while its channel plays. A channel belongs to one voice
// from start to stop (after a release, until the mixer has finished it), and the table grows
// when all are taken. Ends are found by polling Mix_Playing from the main thread; nothing is
// called back from the audio thread.
// Only one may be open at a time (SDL_mixer has one device).
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the device; null with the reason in error when that fails.
  static std::unique_ptr<SdlMixerBackend> open(std::string& error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  VoiceId startVoice(const AudioClipRef& clip, float volume, bool loop, std::string_view owner) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void setVoicePaused(VoiceId voice, bool paused) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;
  bool isVoicePlaying(VoiceId voice) const override;
  void setMasterVolume(float volume) override;

 private:
  struct Channel;
  SdlMixerBackend();
  int channelOf(VoiceId voice) const;
  int freeChannel();
  void applyVolume(int channel);

  std::vector<Channel> channels_;  // index = mixer channel
  VoiceId next_ = 1;
  float master_ = 1;
};

}  // namespace platform
