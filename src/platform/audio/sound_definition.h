#pragma once
// SoundDefinition: a small synthesised sound described in a .sound file (the format is described
// in docs/sounds.md and at the top of assets/sounds/click.sound). Parsing is strict: the
// first problem stops it and is reported with its line, so a broken file is never half played.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note of a voice: when it starts (seconds from the sound's start), how long it sounds and
// its pitch (Hz, 0 for noise).
struct SoundNote {
  double start = 0;
  double duration = 0;
  double freq = 0;
};

struct SoundVoice {
  int line = 0;  // of its "voice" line
  Wave wave = Wave::Sine;
  std::vector<SoundNote> notes;  // one for a plain voice, the sequence for a "notes" voice
  double sweepTo = 0;            // Hz the pitch glides to over each note; 0: no glide
  bool sweepExponential = true;
  double vibratoRate = 0;   // Hz
  double vibratoDepth = 0;  // fraction of the pitch
  double attack = 0.002;
  double decay = -1;  // < 0: over the whole note
  double sustain = 0;
  double release = 0.005;
  double gain = 1;
  double lowpass = 0;  // cutoff Hz; 0: none
  double lowpassTo = 0;
};

struct SoundDefinition {
  double length = 0;  // seconds
  bool loop = false;  // a loop: sound past the end wraps around to the start
  std::vector<SoundVoice> voices;
};

struct SoundParseResult {
  std::optional<SoundDefinition> sound;
  int line = 0;  // of the problem; 0 when it concerns the whole file
  std::string error;
};

// Synthesis works sample by sample through every note of every voice, so the notes' durations added up
// bound a sound's cost at start-up: the longest shipped sound asks for about 23 s, and the costliest
// 120 s take about 0.16 s to make (docs/perf.md).
inline constexpr double kMaxVoiceSeconds = 120;

SoundParseResult parseSoundDefinition(std::string_view text);

}  // namespace platform
