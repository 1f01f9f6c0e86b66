#pragma once
// GameConsoleScript: the bird-shooting game. After the intro texts fade in and out, the aim marker
// is steered with the on-screen joystick (or towards a finger held on the sky) and the Shoot button
// fires at the birds flying through the scene; every bird hit is worth 10 points. Reaching maxScore
// before the clock runs out wins, otherwise the game is over. The win and game-over pop-ups, the
// back button and the way to another scene are handled here; the pop-up steps and the leaves are the
// mini-game frame's.
//
// Wiring the scene may get wrong is mended where it would leave a child stuck: no intro text starts
// play at once, a maxMinute below 1 runs a one-minute clock, and the win is reached at maxScore or
// above (one error line each).
#include <string>
#include <vector>

#include "minigames/frame/scene_leave.h"
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/particle_system.h"
#include "platform/physics/rigidbody2d.h"

class GameConsoleScript : public platform::Behaviour {
  PLATFORM_COMPONENT(GameConsoleScript)
 public:
  static constexpr const char* kScene = "11. Bird Shooting Scene";
  static constexpr const char* kNumberedScene = "Baloon Shooting";
  static constexpr int kSceneNumber = 10;
  static constexpr int kPointsPerBird = 10;
  static constexpr double kDuckSoundDelay = 0.2;

  platform::Ref<platform::GameObject> joystickParent;
  platform::Ref<platform::GameObject> shootButton;
  platform::Ref<platform::GameObject> joyStick;
  platform::Ref<platform::GameObject> scoreText;
  platform::Ref<platform::GameObject> timer;
  platform::Ref<platform::Rigidbody2D> aimObject;
  float delayTimeForNextShoot = 0.5f;
  float moveSpeed = 5;
  int maxMinute = 1;
  int maxScore = 100;
  std::vector<platform::Ref<platform::GameObject>> clouds;
  platform::AudioClipRef pigeonSound;
  platform::AudioClipRef gunSound;
  platform::AudioClipRef uIClickSound;
  platform::AudioClipRef gameoverSound;
  platform::AudioClipRef clickSound;
  platform::AudioClipRef endSound;
  platform::Ref<platform::ParticleSystem> endPS;
  platform::Ref<platform::ParticleSystem> hitPS;
  platform::Ref<platform::GameObject> text;
  std::vector<std::string> textToShow;
  platform::Ref<platform::GameObject> backButton;
  platform::Ref<platform::GameObject> gameoverPopUp;
  platform::Ref<platform::GameObject> winPopUp;
  float timerSpeed = 1;
  float minAimX = -8, maxAimX = 8, minAimY = -4, maxAimY = 4;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void BackButtonPressed();
  void GameoverPopUpButtonPressed(bool pressed);
  void SceneChanger(int sceneNumber);
  void UpdateScore();
  void DestroyBird(platform::GameObject& temp);
  void TaskComplete();
  void ResumeShoot();
  void DelayDuckSound();

  // The clock as it reads: minutes, then seconds with a leading 0 below 10 ("1:00", "0:59", "0:09").
  static std::string ClockText(int minute, int seconds);

  // Read by tests and dumps.
  int Score() const { return score; }
  bool Playing() const { return gameStart; }
  bool Over() const { return gameover; }
  bool ShootBlocked() const { return stopShoot; }
  platform::Vec2 AimVelocity() const { return {dirX, dirY}; }

 private:
  void StartPlay();
  void NextIntroText();
  platform::Routine Clock();
  // Lowers the clock by one second; true when it has run out.
  bool Tick();
  void GameOver();
  void Won();
  void Shoot();
  // The aim's velocity: the joystick's, or towards a finger held on the play field.
  platform::Vec2 Steering() const;
  void SetJoystick(bool live);
  void BirdsOff();
  void ShowClock(const std::string& clock);
  void ShowScore();
  void Leave();
  void LeaveBy(SceneLeave leave);
  void PlayEffect(const platform::AudioClipRef& clip);

  int timeCount = 0;
  int minute = 0;
  int score = 0;
  bool gameover = false;
  bool gameStart = false;
  float dirX = 0;
  float dirY = 0;
  bool stopShoot = false;
};
