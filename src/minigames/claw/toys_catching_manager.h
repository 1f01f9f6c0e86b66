#pragma once
// ToysCatchingManager: the claw machine. Two held buttons steer the claw between minX and maxX;
// Play opens its arms, drops it towards minY and grabs the first toy (in toyToPick order) its
// grabber touches, lifts it to maxY and delivers it: the toy's picture on the shelf turns white.
// A drop that grabs nothing closes the arms and takes the claw back to where Play was pressed.
// The last toy delivered brings up Next, which shows an interstitial and leaves for the gaming room.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/particle_system.h"

class ToysCatchingManager : public platform::Behaviour {
  PLATFORM_COMPONENT(ToysCatchingManager)
 public:
  static constexpr const char* kScene = "Toys Catching";
  static constexpr int kSceneNumber = 8;
  static constexpr float kArmOpenDegrees = 14;
  static constexpr float kArmSeconds = 0.5f;
  static constexpr float kClawMoveSeconds = 1;
  static constexpr float kToyToGrabberSeconds = 0.01f;

  platform::Ref<platform::GameObject> leftBtn, rightBtn, play;
  platform::Ref<platform::GameObject> nextBtn;
  platform::Ref<platform::GameObject> setBtn;
  std::vector<platform::Ref<platform::GameObject>> toylist;
  std::vector<platform::Ref<platform::GameObject>> toyToPick;
  platform::Ref<platform::GameObject> claw;
  float maxX = 0, minX = 0;
  float minY = 0, maxY = 0;
  float clawSpeed = 0;
  platform::Ref<platform::ParticleSystem> completePartcile;
  platform::Ref<platform::AudioSource> tosCatching;
  platform::AudioClipRef taskComplete;

  void Start() override;
  void Update() override;

  void BtnInput(const std::string& input);
  void BtnUp();
  void PlayBtn();
  void Next();
  // The way out before the game is won (the back button and the back key): to the gaming room too,
  // without an ad.
  void Leave();

  // Read by tests and dumps.
  bool GoingLeft() const { return goLeft; }
  bool GoingRight() const { return goRight; }
  bool Dropping() const { return goDown; }
  bool Grabbing() const { return pickItem; }
  bool ControlsLive() const;

 private:
  void SetControls(bool live);
  void MoveClaw(platform::Vec3 to);
  void Grab(int i);
  void Delivered(platform::Ref<platform::GameObject> toy, int i);
  void Missed();
  void CelebrateToy();
  void TurnArms(float degrees, std::function<void()> then);
  void PlayMachine();
  void StopMachine();

  platform::Vec3 clawPos{0, 0, 0};
  platform::Vec3 previousPos{0, 0, 0};
  bool goLeft = false;
  bool goRight = false;
  bool goDown = false;
  bool pickItem = false;
};
