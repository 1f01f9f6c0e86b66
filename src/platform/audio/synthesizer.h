#pragma once
// Renders a SoundDefinition to mono 16-bit PCM. Deterministic: the same definition always gives the
// same samples (noise comes from a generator seeded by the voice's and note's position).
// Voices are mixed in floating point and limited to full scale only at the end; shipped
// definitions keep their gains low enough that nothing reaches it.
#include <cstdint>
#include <vector>

#include "platform/audio/sound_definition.h"
#include "platform/audio_clip.h"

namespace platform {

// round(length × sampleRate) samples. In a looping sound, whatever runs past the end is added
// to the start, so the loop point is seamless.
std::vector<std::int16_t> synthesize(const SoundDefinition& sound, int sampleRate = AudioClip::kSampleRate);

}  // namespace platform
