/*
 * Hands out ids from 1 upward for silent voices, refusing null clips.
 */
#include "platform/audio/internal/null_backend.h"

namespace platform {

AudioBackend::VoiceId NullBackend::startVoice(const AudioClipRef& clip, float, bool, std::string_view) {
  if (!clip) return 0;
  voices_.insert(next_);
  return next_++;
}

}  // namespace platform
