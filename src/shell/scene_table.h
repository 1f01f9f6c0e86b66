#pragma once
// The numbered scenes reached through the loading screen. A door, a selection button or a menu
// names its target by number; the loading screen turns the number into a scene name here.
//
// A scene joins the table where it is built, with a NumberedScene registration beside its builder.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene_registry.h"

class SceneTable {
 public:
  static constexpr int kMainMenu = 0;
  static constexpr int kSelection = 1;
  static constexpr int kKitchen = 2;
  static constexpr int kBedroom = 3;
  static constexpr int kLobby = 11;
  static constexpr int kGamingRoom = 12;
  static constexpr int kHouseExterior = 13;
  static constexpr int kLawn = 14;
  static constexpr int kLivingRoom = 15;

  // The scene with that number, or nothing for a number no scene has.
  static std::optional<std::string> NameOf(int sceneNumber);
  // Whether a scene of this build has that number.
  static bool IsBuilt(int sceneNumber);
  // Every number with its scene, in number order.
  static std::vector<std::pair<int, std::string>> Entries();
  // The numbers of the scenes this build has, in number order.
  static std::vector<int> Built();

  // Numbers a built scene. A number or a name already taken by another scene is refused with an
  // error line (the table keeps the first).
  static bool Add(int sceneNumber, const std::string& sceneName);

  // The scenes this build ships that are loaded by name only (the games hub, the mini-games' own
  // names), in registration order; with the numbered ones, every scene the game has.
  static const std::vector<std::string>& ByNameOnly();
};

// A scene builder registered under its name and its number, at static-initialisation time.
struct NumberedScene {
  NumberedScene(int sceneNumber, const std::string& sceneName, platform::SceneBuilder builder);
};

// A scene of the game loaded by its name only, registered at static-initialisation time.
struct NamedShippedScene {
  NamedShippedScene(const std::string& sceneName, platform::SceneBuilder builder);
};
