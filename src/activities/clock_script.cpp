/*
 * Turns two clock hands by keeping their angles in z1 and z2, which Update writes to the hands and
 * then advances for the next frame. A tap flips touchCount, which picks the speed.
 */
#include "activities/clock_script.h"

#include <cmath>

#include "core/sound_manager.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "world/camera_controller.h"

namespace {
TapActivityRegistration<ClockScript> row("ClockScript");

float zOf(const platform::Ref<platform::GameObject>& hand) {
  const platform::GameObject* h = hand.get();
  return h ? h->transform().eulerAngles().z : 0;
}

void setZ(const platform::Ref<platform::GameObject>& hand, float z) {
  if (platform::GameObject* h = hand.get()) h->transform().setRotation(platform::quatFromZDegrees(z));
}
}  // namespace

void ClockScript::Start() {
  stop = false;
  touchCount = false;
  // The hands go on from the angles the scene gave them; a missing hand counts as 0 and is skipped
  // by setZ.
  z1 = zOf(minuteHand);
  z2 = zOf(hourHand);
}

void ClockScript::Update() {
  if (stop) return;
  setZ(minuteHand, z1);
  setZ(hourHand, z2);
  const float s = touchCount ? increaseSpeed : minuteHandSpeed;
  const float dt = world().time().deltaTime;
  // Kept within one turn, so the hands stay smooth however long the room stays open.
  z1 = std::fmod(z1 - s * dt, 360.0f);
  // A falling angle is clockwise. At 6 degrees per second for the minute hand this one turns 0.5,
  // and at 360 it turns 30. fmod keeps the sign, so -370 becomes -10, the same direction.
  z2 = std::fmod(z2 + (s / -12) * dt, 360.0f);
}

void ClockScript::StartActivity() {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
  touchCount = !touchCount;
  CameraController::stop = true;
}

void ClockScript::StopActivity() {
  CameraController::stop = false;
}
