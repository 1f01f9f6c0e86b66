/*
 * Turns a sound name into a clip: checks the name, reads its .sound file, parses it and
 * synthesizes the result. A bad name, a missing file or a parse error goes through silent instead,
 * which logs the reason, reports the broken asset and returns a short clip of zeros under the same
 * name, so callers get a clip in those cases too.
 */
#include "platform/audio/sound_loader.h"

#include <fstream>
#include <sstream>

#include "platform/asset_path.h"
#include "platform/asset_problems.h"
#include "platform/audio/sound_definition.h"
#include "platform/audio/synthesizer.h"
#include "platform/log.h"

namespace platform {

namespace {

constexpr double kSilentSeconds = 0.1;

// Names are paths below sounds/ made of plain segments, so a name can never reach outside it.
bool validName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  char previous = '/';
  for (char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    // previous starts as '/', so each slash must follow a plain character: ui/click passes,
    // ui//click fails, and a dot is never accepted.
    if (c == '/' ? previous == '/' : !plain) return false;
    previous = c;
  }
  return true;
}

AudioClipRef silent(const std::string& name, const std::string& reason) {
  log::error("Sound '" + name + "' is silent: " + reason);
  assets::reportBroken();
  // At 44100 Hz this is 4410 frames; SdlMixerBackend refuses to start a clip with none.
  const auto frames = static_cast<std::size_t>(kSilentSeconds * AudioClip::kSampleRate);
  return std::make_shared<const AudioClip>(name, std::vector<std::int16_t>(frames, 0));
}

}  // namespace

std::string soundDirectory() {
  return (assetRoot() / "sounds").string();
}

AudioClipRef loadSound(const std::string& name) {
  if (!validName(name)) return silent(name, "not a valid sound name (letters, digits, '_', '-' and '/')");
  const std::string path = soundDirectory() + "/" + name + ".sound";
  std::ifstream file(path);
  if (!file) return silent(name, path + " not found");
  std::ostringstream text;
  text << file.rdbuf();
  const SoundParseResult parsed = parseSoundDefinition(text.str());
  if (!parsed.sound)
    return silent(name,
                  path + (parsed.line > 0 ? ":" + std::to_string(parsed.line) : "") + ": " + parsed.error);
  return std::make_shared<const AudioClip>(name, synthesize(*parsed.sound));
}

}  // namespace platform
