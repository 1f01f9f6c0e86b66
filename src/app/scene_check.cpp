/*
 * Looks a scene name up in the registry and, if it is not there, builds an error listing the
 * registered names to choose from.
 */
#include "app/scene_check.h"

#include "app/in_quotes.h"
#include "platform/scene_registry.h"

namespace app {

std::optional<std::string> unknownSceneError(const std::string& name) {
  if (platform::scenes::find(name)) return std::nullopt;
  std::string known;
  for (const std::string& scene : platform::scenes::names()) known += (known.empty() ? "" : ", ") + scene;
  return "unknown scene " + inQuotes(name) + "; known scenes: " + (known.empty() ? "(none)" : known);
}

}  // namespace app
