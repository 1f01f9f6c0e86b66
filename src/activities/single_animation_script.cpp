/*
 * Runs a tappable prop through one clip, with its sound, particles and, for the helicopter, a
 * spinning rotor. StartActivity starts these and makes the prop untappable; the clip then drives
 * the rest through events, which reach the methods by the names registered below. EndAnimation,
 * itself such an event, stops the effects and makes the prop tappable again. Start looks up the
 * rotor, its lights and the rider's seat once, and later calls skip whichever of these is unset.
 */
#include "activities/single_animation_script.h"

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/animation_operations.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform.h"
#include "world/camera_controller.h"
#include "world/character_manager.h"

namespace {
TapActivityRegistration<SingleAnimationScript> row("SingleAnimationScript");

using Prop = SingleAnimationScript;
// The strings are the operation names that clip events carry, so renaming one here breaks the
// clips that use it. AllowDrag and StopDrag are also compared literally in checkSeat.
platform::AnimationOperationRegistration<Prop> endAnimation("EndAnimation", &Prop::EndAnimation);
platform::AnimationOperationRegistration<Prop> allowDrag("AllowDrag", &Prop::AllowDrag);
platform::AnimationOperationRegistration<Prop> stopDrag("StopDrag", &Prop::StopDrag);
platform::AnimationOperationRegistration<Prop> playSound("PlaySound", &Prop::PlaySound);
platform::AnimationOperationRegistration<Prop> playParticles("PlayParticleSystem", &Prop::PlayParticleSystem);
platform::AnimationOperationRegistration<Prop> hammer("HammerParticle", &Prop::HammerParticle);
platform::AnimationOperationRegistration<Prop> soundNumber("SoundNumber", &Prop::SoundNumber);

void playEffect(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}

const char* trueOrFalse(bool b) {
  return b ? "True" : "False";
}
}  // namespace

void SingleAnimationScript::Start() {
  if (isHelicopter()) checkHelicopter();
  checkSeat();
}

void SingleAnimationScript::checkHelicopter() {
  const platform::Transform& t = transform();
  // The child counts are tested before indexing: child 4 needs at least five children and child 6
  // at least seven.
  platform::Animator* lights =
      t.childCount() > 4 ? t.child(4)->gameObject().getComponent<platform::Animator>() : nullptr;
  platform::Rigidbody2D* body =
      t.childCount() > 6 ? t.child(6)->gameObject().getComponent<platform::Rigidbody2D>() : nullptr;
  if (!lights || !body) {
    platform::log::error(gameObject().path() +
                         " needs seven children, an Animator on child 4 and a Rigidbody2D on child 6: its "
                         "rotor does not turn");
    return;
  }
  // Both references are set together or not at all, so a half-wired helicopter has neither lights
  // nor rotor to drive.
  rotorLights_ = *lights;
  rotor_ = *body;
}

// Only a prop whose clips lock a rider needs the seat.
void SingleAnimationScript::checkSeat() {
  const auto* animator = gameObject().getComponent<platform::Animator>();
  if (!animator) return;
  bool locksRider = false;
  // Looks through the events of all the animator's clips, not just the one a tap plays, and one
  // AllowDrag or StopDrag anywhere is enough to require a seat.
  for (const auto& clip : animator->clips())
    for (const platform::AnimationEvent& e : clip->events)
      locksRider = locksRider || e.operation == "AllowDrag" || e.operation == "StopDrag";
  if (!locksRider) return;
  const platform::Transform& t = transform();
  if (t.childCount() > 1 && t.child(1)->childCount() > 0) {
    seat_ = *t.child(1)->child(0);
    return;
  }
  platform::log::error(
      gameObject().path() +
      " locks a rider in its clips but has no seat (child 1 with a child 0): riders stay free");
}

void SingleAnimationScript::Update() {
  if (!isHelicopter() || !isHallicopterPressed || !rotor_) return;
  platform::log::info(std::string("Inside mini fan ") + trueOrFalse(isHallicopterPressed));
  // The velocity is set again on every frame while the prop is running, so the rotor does not slow
  // down between frames.
  rotor_->setAngularVelocity(speed);
}

// Holds the camera still and starts everything belonging to the tap. The camera and the tap are
// given back separately: StopActivity releases the camera, EndAnimation the tap. A clip without an
// EndAnimation event would therefore leave the prop untappable.
void SingleAnimationScript::StartActivity() {
  CameraController::stop = true;
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->play(animationClipToPlay);
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
  EnableDisableItems::SwitchTapObject(gameObject(), false);
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->play();
  if (isHelicopter()) {
    isHallicopterPressed = true;
    platform::log::info(std::string("Inside Start Activity ") + trueOrFalse(isHallicopterPressed));
    if (auto* lights = rotorLights_.get()) lights->setEnabled(true);
  }
  if (auto* ps = particlePS.get()) ps->play();
}

void SingleAnimationScript::StopActivity() {
  CameraController::stop = false;
}

void SingleAnimationScript::EndAnimation() {
  // A clip ending under a pop-up changes only what the room's wake-up brings back.
  EnableDisableItems::SwitchTapObject(gameObject(), true);
  // Rebinding puts the animator back to its starting state, so the next tap plays the clip from
  // there.
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->rebind();
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->stop();
  if (auto* ps = particlePS.get()) ps->stop();
  if (!isHelicopter()) return;
  isHallicopterPressed = false;
  platform::log::info(std::string("Inside Stop Activity ") + trueOrFalse(isHallicopterPressed));
  if (auto* lights = rotorLights_.get()) lights->setEnabled(false);
  // Update merely stops renewing the velocity once the flag is cleared, so the rotor must be
  // brought to rest here.
  if (auto* body = rotor_.get()) body->setAngularVelocity(0);
}

// A character seated on the prop cannot be dragged off while the ride runs.
void SingleAnimationScript::lockRider(bool allow) {
  platform::Transform* seat = seat_.get();
  // Acts only when the seat holds exactly one child. An empty seat, several children or a child
  // without a CharacterManager leaves everything as it is.
  if (!seat || seat->childCount() != 1) return;
  if (auto* rider = seat->child(0)->gameObject().getComponent<CharacterManager>())
    rider->isAllowToDrag = allow;
}

// Called by the clip once the rider may leave; StopDrag is its counterpart, and each changes only
// whoever is seated at that moment.
void SingleAnimationScript::AllowDrag() {
  lockRider(true);
}

void SingleAnimationScript::StopDrag() {
  lockRider(false);
}

void SingleAnimationScript::PlaySound() {
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->play();
}

void SingleAnimationScript::PlayParticleSystem() {
  if (auto* ps = particlePS.get()) ps->play();
}

void SingleAnimationScript::HammerParticle() {
  if (auto* ps = hammerParticle.get()) ps->play();
  playEffect(hammerSound);
  // The number is spoken 1.4 seconds after the blow, leaving the hammer sound time to be heard
  // first. SoundNumber is registered as an operation too, so a clip can also call it directly.
  invoke("SoundNumber", 1.4, [this] { SoundNumber(); });
}

void SingleAnimationScript::SoundNumber() {
  playEffect(numberSound);
}
