#pragma once
// The numbered scenes reached through the loading screen. A door, a selection button or a menu
// names its target by number; the loading screen turns the number into a scene name here.
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // Every number with its scene, in number order.
  static const std::vector<std::pair<int, std::string>>& Entries();
};
