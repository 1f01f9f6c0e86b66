#pragma once
// AudioClip: a named, immutable block of mono 16-bit PCM. Clips are shared between the library,
// the sources that hold them and the voices that play them, so a clip lives as long as anyone
// still plays or holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t frames() const { return samples_.size(); }
  // Seconds.
  double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
};

// Empty means "no clip set".
using AudioClipRef = std::shared_ptr<const AudioClip>;

// The clip played at a different speed (linear interpolation): pitch 2 is an octave up and half as
// long. Keeps the name, so recordings still say what was asked for.
AudioClipRef withPitch(const AudioClipRef& clip, float pitch);

// Writes a 16-bit mono RIFF/WAVE file for inspecting a clip outside the game. False when the file
// cannot be written.
bool writeWav(const AudioClip& clip, const std::string& path);

}  // namespace platform
