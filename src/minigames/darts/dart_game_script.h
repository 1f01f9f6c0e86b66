#pragma once
// DartGameScript: the darts game. A crosshair drifts over the board; Hit freezes it and the dart in
// hand glides to it. A dart inside the board's bounds scores, one outside costs a life. Every dart
// thrown before the lives run out wins; the last life gone loses. Win and loss end in pop-ups that
// grow into view and offer a replay or the way back to the games hub.
//
// The game turns the house music ("BGMusic") down while it runs and gives it back the volume it had
// when the game's scene goes, so the house is never left silent.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/particle_system.h"

class DartGameScript : public platform::Behaviour {
  PLATFORM_COMPONENT(DartGameScript)
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  static constexpr const char* kScene = "10-DartGame";
  static constexpr float kDriftRadius = 2.5f;
  static constexpr float kNear = 0.1f;
  static constexpr float kPopUpScale = 0.6f;

  platform::Ref<platform::GameObject> dartBoard;
  platform::Ref<platform::GameObject> crosshair;
  platform::Ref<platform::GameObject> circle;
  platform::Ref<platform::GameObject> StartPopup;
  Objects arrow;
  Objects arrowList;
  Objects lives;
  Objects arrowR;
  Objects arrowListR;
  Objects livesR;
  platform::AudioClipRef dartHitSound;
  platform::AudioClipRef dartMissedSound;
  platform::AudioClipRef endSound;
  platform::Ref<platform::ParticleSystem> endPS;
  platform::AudioClipRef popUpSound;
  float speed = 1;
  float arrowSpeed = 4;
  platform::Ref<platform::GameObject> hitButton;
  platform::Ref<platform::GameObject> closeButton;
  platform::Ref<platform::GameObject> winPopUp;
  platform::Ref<platform::GameObject> GameOverPopUp;
  platform::Ref<platform::GameObject> DoubleCoinPopup;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OKButton();
  void HitBoard();
  void CloseButtonPressed();
  void PlayAgainButtonPressed();
  void ExitButtonPressed();
  void CollectX2ButtonPressed();
  void YessBtnPressed();
  void NoBtnPressed();
  void RewardShown();
  void RewardFailed();
  void YessButton();
  void NoButton();
  void ResetDart();
  void TaskComplete();

  // Read by tests and dumps.
  bool halted() const { return resetActive; }
  bool throwing() const { return hitPressed; }

 private:
  void ScoreThrow();
  void NextDart();
  void GetReady();
  void Won();
  void Lost();
  void Delay();
  platform::Routine WinPresentation();
  void PlayEffect(const platform::AudioClipRef& clip);
  void SetHitButton(bool live);

  platform::Vec3 previousPosition{0, 0, 0};
  platform::Vec2 circlePosition{0, 0};
  platform::Vec3 circlePreviousPosition{0, 0, 0};
  bool hitPressed = false;
  bool throwDart = false;
  bool resetActive = false;

  // The house music and the volume it had before the game turned it down.
  platform::Ref<platform::AudioSource> houseMusic_;
  float houseMusicVolume_ = 1;
};
