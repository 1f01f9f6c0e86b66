/*
 * Makes a ball jump once on the spot, with its collider and animator off until the landing
 * callback turns them on again. The camera is let go separately by StopActivity, so it does not
 * wait for the landing.
 */
#include "activities/ball_mini_game.h"

#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "world/camera_controller.h"

void BallMiniGame::setLive(bool on) {
  if (auto* collider = gameObject().getComponent<platform::Collider2D>()) collider->setEnabled(on);
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->setEnabled(on);
}

void BallMiniGame::StartActivity() {
  // A second call in the air would take the mid-air point as the landing place.
  if (inAir_) return;
  inAir_ = true;
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(ballSound);
  CameraController::stop = true;
  setLive(false);
  // The target is the ball's own position at the call: it rises 2 units and is back where it began
  // after 1 second.
  platform::tweens::jumpTo(transform(), transform().position(), kJumpHeight, 1, kJumpTime).onComplete([this] {
    inAir_ = false;
    setLive(true);
  });
}

void BallMiniGame::StopActivity() {
  CameraController::stop = false;
}
