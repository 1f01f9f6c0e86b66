#pragma once
// SingleAnimationScript: a prop that plays one clip when tapped and stays untappable until the
// clip's end calls EndAnimation. The clip's events call the other public operations (a sound, a
// particle effect, a hammer blow followed by its number, locking a seated character in place).
//
// A prop named "HelliCopter" also spins its rotor: child 4 carries the blinking lights' animator,
// child 6 the rotor's Rigidbody2D. Its wiring, and the seat (child 1's child 0) of a prop whose
// clips lock a rider, are checked before the first frame: what is missing is one error line and
// that part of the prop does nothing.
#include <string>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/particle_system.h"
#include "world/tap_activity.h"

namespace platform {
class Animator;
class Rigidbody2D;
class Transform;
}  // namespace platform

class SingleAnimationScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(SingleAnimationScript)
 public:
  static constexpr const char* kHelicopterName = "HelliCopter";

  std::string animationClipToPlay;
  platform::AudioClipRef hammerSound;
  platform::AudioClipRef numberSound;
  bool isHallicopterPressed = true;
  platform::Ref<platform::ParticleSystem> particlePS;
  platform::Ref<platform::ParticleSystem> hammerParticle;

  void Start() override;
  void Update() override;
  void StartActivity() override;
  void StopActivity() override;

  void EndAnimation();
  void AllowDrag();
  void StopDrag();
  void PlaySound();
  void PlayParticleSystem();
  void HammerParticle();
  void SoundNumber();

 private:
  bool isHelicopter() const { return gameObject().name == kHelicopterName; }
  void checkHelicopter();
  void checkSeat();
  void lockRider(bool allow);

  float speed = 540;
  platform::Ref<platform::Animator> rotorLights_;  // child 4, when the helicopter is wired
  platform::Ref<platform::Rigidbody2D> rotor_;     // child 6
  platform::Ref<platform::Transform> seat_;        // child 1's child 0, when the clips use it
};
