// libFuzzer harness: any bytes as a `.sound` file. The parser must return a sound or a line and a
// reason, and what it returns must stay inside the time the synthesiser is allowed.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/sound_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::SoundParseResult result =
      platform::parseSoundDefinition(std::string_view(reinterpret_cast<const char*>(data), size));
  if (result.sound.has_value() == !result.error.empty()) std::abort();
  if (result.sound) {
    double seconds = 0;
    for (const platform::SoundVoice& voice : result.sound->voices)
      for (const platform::SoundNote& note : voice.notes) seconds += note.duration;
    if (!(seconds <= platform::kMaxVoiceSeconds + 1e-9)) std::abort();
  }
  return 0;
}
