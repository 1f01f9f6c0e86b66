/*
 * Publishes the scene's room camera as `instance` and feeds it the background held by MainScript.
 * `Start` takes the background before it calls `SetCameraRelatedSettings`; without a MainScript,
 * `bgTransform` keeps the value it had.
 */
#include "world/camera_controller.h"

#include "platform/global_reset.h"
#include "platform/log.h"
#include "world/main_script.h"

namespace {
platform::globals::ResetRegistration reset(&CameraController::ResetStatics);
}

void CameraController::ResetStatics() {
  instance.reset();
}

void CameraController::Awake() {
  RoomCamera::Awake();
  instance = this;
}

void CameraController::Start() {
  fetchCamera();
  ChangeBg();
  SetCameraRelatedSettings();
}

void CameraController::ChangeBg() {
  MainScript* main = MainScript::instance.get();
  if (!main) {
    platform::log::info("CameraController: the scene has no MainScript to take the background from");
    return;
  }
  bgTransform = main->bgTransform;
}
