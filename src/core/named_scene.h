#pragma once
// Loads a scene by its name, at once, in place of the current one. A name that no scene of this
// build has (an empty one included) is one error line and the games hub, or the main menu where the
// build has no hub: a child is never left on a faded-out screen.
#include <string>

struct NamedScene {
  static constexpr const char* kGamesHub = "11-Minigame Selection Scene";
  static constexpr const char* kMainMenu = "0-Main Menu";

  // Whether a scene of that name is in this build.
  static bool Exists(const std::string& sceneName);
  // Asks the current world for the load (nothing without a world); the scene that will be loaded.
  static std::string Load(const std::string& sceneName);
};
