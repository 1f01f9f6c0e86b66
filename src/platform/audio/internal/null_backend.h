#pragma once
// NullBackend: silence. Voices exist (and play) until stopped, so sources behave exactly as with a
// device; nothing is recorded.
#include <unordered_set>

#include "platform/audio/audio_backend.h"

namespace platform {

class NullBackend final : public AudioBackend {
 public:
  VoiceId startVoice(const AudioClipRef& clip, float volume, bool loop, std::string_view owner) override;
  void setVoiceVolume(VoiceId, float) override {}
  void setVoicePaused(VoiceId, bool) override {}
  void stopVoice(VoiceId voice) override { voices_.erase(voice); }
  void releaseVoice(VoiceId voice) override { voices_.erase(voice); }
  bool isVoicePlaying(VoiceId voice) const override { return voices_.contains(voice); }
  void setMasterVolume(float) override {}

 private:
  VoiceId next_ = 1;
  std::unordered_set<VoiceId> voices_;
};

}  // namespace platform
