#include "shell/scene_table.h"

#include <algorithm>

const std::vector<std::pair<int, std::string>>& SceneTable::Entries() {
  // 1 is the room selection, where the exit button of a room leads.
  static const std::vector<std::pair<int, std::string>> entries{
      {kMainMenu, "0-Main Menu"},
      {kSelection, "1-Selection"},
      {kKitchen, "2-Kitchen"},
      {kBedroom, "3-Bedroom"},
      {6, "biliard"},
      {7, "Space Shooter"},
      {8, "Toys Catching"},
      {10, "Baloon Shooting"},
      {kLobby, "1-Lobby"},
      {kGamingRoom, "4-Gaming Room"},
      {kHouseExterior, "5-House Exterior"},
      {kLawn, "6-Lawn"},
      {kLivingRoom, "7-Living Room"},
      {16, "Fishing Scene"},
  };
  return entries;
}

std::optional<std::string> SceneTable::NameOf(int sceneNumber) {
  const auto& entries = Entries();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [sceneNumber](const auto& entry) { return entry.first == sceneNumber; });
  if (it == entries.end()) return std::nullopt;
  return it->second;
}
