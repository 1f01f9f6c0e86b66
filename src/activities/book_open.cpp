/*
 * Shows a panel on a tap and holds the camera through a shared flag, raised in StartActivity and
 * lowered in StopActivity.
 */
#include "activities/book_open.h"

#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/world.h"
#include "world/camera_controller.h"

namespace {
TapActivityRegistration<book_open> bookRow("book_open");
}

void book_open::Start() {
  if (!book_panel) platform::log::info("book_open on '" + gameObject().name + "' has no panel to open");
}

void book_open::StartActivity() {
  CameraController::stop = true;
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clickSound);
  if (platform::GameObject* panel = book_panel.get()) panel->setActive(true);
}

void book_open::StopActivity() {
  // With any other CharacterMode the flag stays raised here, so the camera remains held after the
  // finger lifts.
  if (world().settings().getInt("CharacterMode") == 0) CameraController::stop = false;
}
