/*
 * Opens and closes a door on alternate taps, with isDoorOpened choosing the branch. Each branch
 * swaps the open and closed objects, plays its sound and refits the tap box. Opening also
 * schedules the next button to go live, and closing calls that off.
 */
#include "activities/door_script.h"

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/physics/collider2d.h"
#include "world/camera_controller.h"

namespace {
TapActivityRegistration<DoorScript> row("DoorScript");

// Only a box collider is refitted; a door with another kind of collider keeps its shape.
void setBox(platform::GameObject& door, platform::Vec2 size, platform::Vec2 offset) {
  if (auto* box = door.getComponent<platform::BoxCollider2D>()) {
    box->setSize(size);
    box->setOffset(offset);
  }
}

void setActive(const platform::Ref<platform::GameObject>& o, bool active) {
  if (platform::GameObject* g = o.get()) g->setActive(active);
}

void playEffect(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}
}  // namespace

void DoorScript::Start() {
  isDoorOpened = false;
  setBox(gameObject(), {2.54f, 5}, {0, 0});
}

void DoorScript::setButtonCollider(bool on) {
  // Its half second ending under a pop-up changes only what the room's wake-up brings back.
  if (platform::GameObject* button = nextButton.get()) EnableDisableItems::SwitchTapObject(*button, on);
}

void DoorScript::StartActivity() {
  CameraController::stop = true;
  if (isDoorOpened) {
    setActive(doorClose, true);
    setActive(doorOpen, false);
    // The button object itself stays active after closing; only its collider goes off.
    setButtonCollider(false);
    // Without this, a door closed 0.2 s after opening would still get a live button 0.3 s later,
    // while shut.
    cancelInvoke("ActivateButton");
    playEffect(closeSound);
    setBox(gameObject(), {2.07f, 4.25f}, {0, 0});
    isDoorOpened = false;
    return;
  }
  setActive(doorClose, false);
  setActive(doorOpen, true);
  setActive(nextButton, true);
  // Live only once the door has swung open, whatever the scene left its collider at.
  setButtonCollider(false);
  invoke("ActivateButton", 0.5, [this] { ActivateButton(); });
  playEffect(openSound);
  // The box moves sideways with the open door. For a left door it spans x from -2.315 to -0.785
  // (-1.55 plus or minus half of 1.53), for a right one 0.90 to 2.66, so neither covers x = 0.
  if (isLeftDoor)
    setBox(gameObject(), {1.53f, 5.39f}, {-1.55f, 0.47f});
  else
    setBox(gameObject(), {1.76f, 4.5f}, {1.78f, -0.08f});
  isDoorOpened = true;
}

void DoorScript::StopActivity() {
  CameraController::stop = false;
}

void DoorScript::ActivateButton() {
  setButtonCollider(true);
}
