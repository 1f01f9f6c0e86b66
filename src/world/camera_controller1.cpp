/*
 * Drives a room camera that also pans vertically and can show the room in a tour. `Start` sets
 * `stop`, which holds panning; the animation event `CameraAnimation` then lays out targets from
 * the camera limits, and `TourStep` chains one tween to the next. The last step sets the buttons
 * by their locks and clears `stop`. The limits therefore have to be computed before the event
 * fires.
 */
#include "world/camera_controller1.h"

#include <string>

#include "platform/animation_operations.h"
#include "platform/animator.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "world/camera_controller.h"

namespace {
platform::globals::ResetRegistration reset(&CameraController1::ResetStatics);
platform::AnimationOperationRegistration<CameraController1> tour("CameraAnimation",
                                                                 &CameraController1::CameraAnimation);

constexpr float kTourStepSeconds = 1;

// Exactly one child, the lock's holder, marks a button as lockable; with none or several it is
// treated as having no lock.
bool isLockable(const platform::GameObject& button) {
  return button.transform().childCount() == 1;
}

// The lock object is the button's first child's first child; its name is the unlock key.
bool isLockOpen(platform::World& world, const platform::GameObject& button) {
  const platform::Transform* holder = button.transform().child(0);
  if (!holder || holder->childCount() == 0) return false;
  return world.settings().getInt(holder->child(0)->gameObject().name) == 1;
}

void makeActive(platform::GameObject& button, bool active) {
  if (auto* ui = button.getComponent<platform::Button>()) ui->setEnabled(active);
  if (auto* collider = button.getComponent<platform::Collider2D>()) collider->setEnabled(active);
  if (auto* animator = button.getComponent<platform::Animator>()) animator->setEnabled(active);
}
}  // namespace

void CameraController1::ResetStatics() {
  instance.reset();
  stop = false;
}

void CameraController1::Awake() {
  RoomCamera::Awake();
  instance = this;
}

void CameraController1::Start() {
  fetchCamera();
  // Buttons whose lock is already open are switched off until the tour is over;
  // `SetButtonsAfterTour` switches them on again.
  for (const auto& ref : myButtons) {
    platform::GameObject* button = ref.get();
    if (!button) {
      platform::log::info("CameraController1: an entry of myButtons is empty");
      continue;
    }
    if (!isLockable(*button)) continue;
    if (button->transform().child(0)->childCount() == 0)
      platform::log::info("CameraController1: lockable button " + button->name + " has no lock object");
    else if (isLockOpen(world(), *button))
      makeActive(*button, false);
  }
  stop = true;
  ChangeBg();
  SetCameraRelatedSettings();
}

void CameraController1::ChangeBg() {
  bgTransform = bg;
}

bool CameraController1::TourUnderWay() {
  const CameraController1* controller = instance.get();
  return controller && controller->touring_;
}

// Either flag holds the pan: this camera's own, set in `Start`, or the play world's shared one.
bool CameraController1::panHeld() const {
  return stop || CameraController::stop;
}

void CameraController1::setVerticalLimits(float backgroundY, float backgroundHeight, float halfViewHeight) {
  // A background 20 high at y 0 with a half view of 5 gives limits of -5 and 5. One only 8 high
  // gives 1 and -1, which have crossed, so both become the background's centre and the camera
  // cannot move vertically.
  minimum_CameraY = backgroundY - backgroundHeight / 2 + halfViewHeight;
  maximum_CameraY = backgroundY + backgroundHeight / 2 - halfViewHeight;
  if (minimum_CameraY > maximum_CameraY) minimum_CameraY = maximum_CameraY = backgroundY;
}

float CameraController1::keptY(float y) const {
  return clampToRange(y, minimum_CameraY, maximum_CameraY);
}

float CameraController1::pannedY(float dy) const {
  // The drag is subtracted, so the picture follows the finger: from y 2, a `dy` of 3 asks for -1,
  // which is then kept within the limits.
  return clampToRange(CameraStartingPostion.y - dy, minimum_CameraY, maximum_CameraY);
}

void CameraController1::CameraAnimation() {
  platform::Camera* camera = myCamera.get();
  if (!camera) return;
  // The first leg is purely horizontal, at the current height; the rest goes round the corners and
  // ends at the origin. At one second a target, the seven listed take seven seconds.
  const float y = camera->transform().position().y;
  tourTargets_ = {{{minimum_CameraX, y, -10},
                   {minimum_CameraX, maximum_CameraY, -10},
                   {maximum_CameraX, maximum_CameraY, -10},
                   {maximum_CameraX, minimum_CameraY, -10},
                   {minimum_CameraX, minimum_CameraY, -10},
                   {minimum_CameraX, 0, -10},
                   {0, 0, -10}}};
  touring_ = true;
  TourStep(0);
}

void CameraController1::TourStep(std::size_t step) {
  if (step == tourTargets_.size()) {
    touring_ = false;
    SetButtonsAfterTour();
    stop = false;
    return;
  }
  platform::Camera* camera = myCamera.get();
  if (!camera) return;
  // The next step starts only if this component still exists when the tween ends.
  platform::Ref<CameraController1> self(this);
  platform::tweens::moveTo(camera->transform(), tourTargets_[step], kTourStepSeconds)
      .onComplete([self, step] {
        if (CameraController1* controller = self.get()) controller->TourStep(step + 1);
      });
}

void CameraController1::SetButtonsAfterTour() {
  for (const auto& ref : myButtons) {
    platform::GameObject* button = ref.get();
    if (!button) continue;
    // Buttons without a lock come on; lockable ones only when their key is stored as 1.
    makeActive(*button, !isLockable(*button) || isLockOpen(world(), *button));
  }
}
