#pragma once
// The looping audio source that placing areas and carried objects add for their placing sound.
#include "platform/audio_source.h"
#include "platform/game_object.h"

namespace loop_audio {

// A looping source on the object that does not play at start.
platform::AudioSource& addSource(platform::GameObject& object, float volume);
// Stops the source and clears its clip; nothing without a source.
void stop(const platform::Ref<platform::AudioSource>& source);

}  // namespace loop_audio
