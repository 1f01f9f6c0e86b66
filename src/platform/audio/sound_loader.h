#pragma once
// Loads a named sound from its definition file <asset root>/sounds/<name>.sound and synthesises it.
// The asset root is assetRoot() (platform/asset_path.h). Never fails: a bad
// name, a missing file or a malformed definition logs one error line (naming the file, the line
// and the problem) and gives a short silent clip under the asked-for name, so the game goes on
// and recordings still show what was asked for.
#include <string>

#include "platform/audio_clip.h"

namespace platform {

std::string soundDirectory();
AudioClipRef loadSound(const std::string& name);

}  // namespace platform
