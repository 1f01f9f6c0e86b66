/*
 * The button never touches the wheel's body: it writes a speed, which the wheel copies to its
 * Rigidbody2D on every update.
 */
#include "activities/wheel.h"

#include "core/sound_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world.h"
#include "world/camera_controller.h"

namespace {
TapActivityRegistration<Stop_wheel> row("Stop_wheel");
}

void wheel_rotator::Update() {
  if (auto* body = gameObject().getComponent<platform::Rigidbody2D>()) body->setAngularVelocity(speed);
}

void Stop_wheel::Start() {
  if (auto* wheel = world().findObjectOfType<wheel_rotator>())
    main_obj = *wheel;
  else
    platform::log::error(gameObject().path() + " stops a wheel but the scene has no wheel_rotator");
}

void Stop_wheel::StartActivity() {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
  CameraController::stop = true;
  // is_stop still holds the state before this press: false gives speed 0 and becomes true, and the
  // next press gives 720 and becomes false.
  if (auto* wheel = main_obj.get()) wheel->speed = is_stop ? kTurningSpeed : 0;
  is_stop = !is_stop;
}

void Stop_wheel::StopActivity() {
  CameraController::stop = false;
}
