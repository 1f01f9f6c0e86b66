// Replay dumps of the space shooter: the score on the panel's camera and the ship's lives.
#include <optional>

#include "minigames/space/gui.h"
#include "minigames/space/player_controller.h"
#include "platform/game_object.h"
#include "platform/object_dump.h"

namespace {
const platform::DumpFieldRegistration currentScore(
    "currentScore", [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      if (auto* gui = o.getComponent<GUI>()) return gui->currentScore;
      return std::nullopt;
    });
const platform::DumpFieldRegistration playerLives(
    "playerLives", [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      if (auto* ship = o.getComponent<playerController>()) return ship->playerLives;
      return std::nullopt;
    });
}  // namespace
