#pragma once
// Sounds for furniture tests: silent clips of a given length, and the names of the clips started
// since the last clear, with the object that played them ("clip@object").
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/world.h"

namespace testing_support {

inline platform::AudioClipRef silentClip(platform::World& w, const std::string& name, double seconds = 0.1) {
  return w.audio().makeClip(name, std::vector<std::int16_t>(static_cast<size_t>(seconds * 44100), 0));
}

inline std::vector<std::string> soundsStarted(platform::World& w) {
  std::vector<std::string> out;
  for (const auto& s : w.audio().recording()->starts()) out.push_back(s.clip + "@" + s.source);
  return out;
}

// Clips playing now, as "clip@object".
inline std::vector<std::string> soundsPlaying(platform::World& w) {
  std::vector<std::string> out;
  for (const auto& v : w.audio().recording()->voices()) out.push_back(v.clip + "@" + v.source);
  return out;
}

}  // namespace testing_support
