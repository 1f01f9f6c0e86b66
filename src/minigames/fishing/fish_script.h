#pragma once
// FishScript: the fishing game. The child drags the rod about the pond; a fish that has surfaced and
// touches the hook is caught: the rod glides back to where it was grabbed, the fish flies into the
// bucket, a bucket slot shows its kind and the bar grows. A full bar wins: the finish signal, a
// cheer text fading in and out, then the win pop-up (play again, or back).
//
// A game started from the games hub goes back there (the hub is not a numbered scene); otherwise it
// goes to scene number GameManager.sceneToReturnTo. Whether a catch fills the bar is settled when the
// catch is made, so the bar's tween finishing after the fish lands cannot lose the win.
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/particle_system.h"

class FishScript : public platform::Behaviour {
  PLATFORM_COMPONENT(FishScript)
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  static constexpr const char* kScene = "13. Fishing Scene";
  static constexpr int kSceneNumber = 16;
  static constexpr const char* kNumberedScene = "Fishing Scene";
  static constexpr double kCompleteDelay = 1;
  // A bar this close to full is full (twelve catches of 1/12 add up to a hair under 1 in floats).
  static constexpr float kFull = 1 - 1e-4f;

  platform::Ref<platform::GameObject> rod;
  platform::Ref<platform::GameObject> fishBucket;
  Objects fishes;
  Objects fishesInBucket;
  Objects fishesSprite;
  platform::Ref<platform::GameObject> scoreBar;
  platform::Ref<platform::GameObject> slider;
  platform::Ref<platform::GameObject> imageBarFill;
  float addingValue = 0.2f;
  platform::AudioClipRef fishCatchingSound;
  platform::AudioClipRef endSound;
  platform::Ref<platform::ParticleSystem> completePS;
  platform::Ref<platform::ParticleSystem> endPS;
  platform::Ref<platform::GameObject> cheerText;
  std::vector<std::string> cheerTextToShow;
  platform::Ref<platform::GameObject> winPopUp;
  platform::Ref<platform::GameObject> backButton;

  void Start() override;
  void Update() override;

  void OnTouchBegin();
  void OnTouchMoved();
  void OnTouchEnded();
  void OnGameComplete();
  void WinPopUpButtonPressed(bool collectButton);
  void RetryButtonPressed();
  void BackButtonPressed();

  // Read by tests.
  bool holding() const { return selectedItem.get() != nullptr; }
  bool grabsRefused() const { return stop; }

 private:
  void Catch(platform::GameObject& fish);
  void Landed(platform::Ref<platform::GameObject> fish, bool full);
  void ToWinPopUp();
  void Leave(bool again);
  platform::Vec3 PointerInWorld() const;

  platform::Ref<platform::GameObject> selectedItem;
  platform::Vec3 location{0, 0, 0};
  platform::Vec3 previousPosition{0, 0, 0};
  bool stop = false;
};
