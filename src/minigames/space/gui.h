#pragma once
// GUI: the space shooter's score panel, on the main camera. Every frame it shows the ship's lives
// ("LIVES: ") and the score ("SCORE: "); the 20th point shows completePopUp, the ship's game over
// shows gameOverPopup, and whichever comes first decides: after it only the texts change (both
// show when they come in the same frame). The game goes on under the pop-ups.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class GUI : public platform::Behaviour {
  PLATFORM_COMPONENT(GUI)
 public:
  static constexpr int kScoreToComplete = 20;
  static constexpr const char* kLivesName = "Lives";
  static constexpr const char* kScoreName = "Score";
  static constexpr const char* kGameOverName = "GameOver";

  int currentScore = 0;
  bool isGameOver = false;
  int playerLives = 3;
  platform::Ref<platform::GameObject> gameOverPopup;
  platform::Ref<platform::GameObject> completePopUp;
  bool isComplete = false;

  void Start() override;
  void Update() override;

  void GameOverDelay();

 private:
  platform::Ref<platform::Text> livesText;
  platform::Ref<platform::Text> scoreText;
  platform::Ref<platform::Text> gameOverText;
};
