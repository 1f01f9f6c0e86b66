/*
 * Copies the ship's state and the score into the texts and shows a pop-up when the game is won or
 * lost. Start looks the texts up once, while Update finds the player afresh each frame and reads
 * its lives and game-over flag. The score is raised from outside, by alienController. isComplete
 * latches the result, so the pop-ups are switched on in one frame only.
 */
#include "minigames/space/gui.h"

#include <string>

#include "minigames/space/player_controller.h"
#include "minigames/space/wiring.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

// Gives an empty Ref when no object has that name or the object has no Text, so users must test
// get() first.
platform::Ref<platform::Text> textNamed(platform::World& world, const char* name) {
  platform::GameObject* o = world.find(name);
  platform::Text* text = o ? o->getComponent<platform::Text>() : nullptr;
  return text ? platform::Ref<platform::Text>(*text) : platform::Ref<platform::Text>();
}

}  // namespace

void GUI::Start() {
  platform::World& w = world();
  livesText = textNamed(w, kLivesName);
  scoreText = textNamed(w, kScoreName);
  gameOverText = textNamed(w, kGameOverName);  // looked up as the scene has it; the pop-up says it all
  // gameOverText is not in this list, so a scene without it gives no error line.
  for (auto [text, name] : {std::pair{&livesText, kLivesName}, std::pair{&scoreText, kScoreName}})
    if (!text->get())
      space_wiring::complain("GUI", gameObject(),
                             std::string("finds no text named \"") + name + "\"; it is not shown");
  platform::GameObject* player = w.find(playerController::kObjectName);
  if (!player || !player->getComponent<playerController>())
    space_wiring::complain("GUI", gameObject(),
                           "finds no \"Player\" with a playerController; the game is never lost");
  for (auto [popUp, name] :
       {std::pair{&completePopUp, "completePopUp"}, std::pair{&gameOverPopup, "gameOverPopup"}})
    if (!popUp->get())
      space_wiring::complain("GUI", gameObject(), std::string("has no ") + name + "; it is not shown");
}

void GUI::Update() {
  if (platform::GameObject* player = world().find(playerController::kObjectName))
    if (auto* ship = player->getComponent<playerController>()) {
      // Without a ship these keep their last values, so the lives text still has something to
      // show.
      playerLives = ship->playerLives;
      isGameOver = ship->isGameOver;
    }
  if (auto* t = livesText.get()) t->text = "LIVES: " + std::to_string(playerLives);
  if (auto* t = scoreText.get()) t->text = "SCORE: " + std::to_string(currentScore);
  // The texts are written above this return so that they go on following the game after it is
  // decided.
  if (isComplete) return;
  if (currentScore >= kScoreToComplete) {
    isComplete = true;
    if (auto* o = completePopUp.get()) o->setActive(true);
  }
  if (isGameOver) {
    isComplete = true;
    platform::log::info(isComplete ? "True" : "False");
    platform::log::info("complete");
    GameOverDelay();
  }
}

void GUI::GameOverDelay() {
  if (auto* o = gameOverPopup.get()) o->setActive(true);
}
