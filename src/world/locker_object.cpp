/*
 * Keeps three things in step for one door: its look, its collider shape and whether its contents
 * can be used. A tap or the state setter records currentState and then calls OpenTheLocker or
 * CloseTheLocker, which pair showDoor with UnlockObjects or LockObjects. These two do not write
 * currentState themselves, so the caller sets it first. shownState is kept apart from it and holds
 * the look last displayed.
 */
#include "world/locker_object.h"

#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/placing_object_data.h"
#include "world/tap_guard.h"

namespace {
TapActivityRegistration<LockerObject> row("LockerObject");

constexpr double kContentsDelay = 0.1;

void playEffect(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}
}  // namespace

void LockerObject::CurrentState(lockerState value) {
  currentState = value;
  if (value == lockerState::close)
    CloseTheLocker();
  else
    OpenTheLocker();
}

void LockerObject::Start() {
  if (!gameObject().getComponent<platform::BoxCollider2D>())
    platform::log::info("LockerObject on '" + gameObject().name + "' has no box collider to reshape");
  LockObjects();
  currentState = lockerState::close;
  CloseTheLocker();
}

void LockerObject::StartActivity() {
  // A refused tap leaves here, before the camera flag, the sound or the door is touched.
  if (!tap_guard::allows(*this)) return;
  CameraController::stop = true;
  if (currentState == lockerState::close) {
    platform::log::info("contains On Close");
    playEffect(openingSound);
    currentState = lockerState::open;
    OpenTheLocker();
  } else {
    platform::log::info("contains On Open");
    playEffect(closingSound);
    currentState = lockerState::close;
    CloseTheLocker();
  }
}

void LockerObject::StopActivity() {
  CameraController::stop = false;
}

void LockerObject::OpenTheLocker() {
  showDoor(lockerState::open);
  UnlockObjects();
}

void LockerObject::CloseTheLocker() {
  LockObjects();
  showDoor(lockerState::close);
}

void LockerObject::showDoor(lockerState state) {
  const bool open = state == lockerState::open;
  if (auto* sprite = gameObject().getComponent<platform::SpriteRenderer>()) {
    // shownState starts empty, and an empty optional differs from both states, so the very first
    // showing steps the order as well: a sprite at order 5 that starts closed goes to 4, then to 5
    // when opened and back to 4 when closed.
    sprite->sprite = open ? openStateImage : closeStateImage;
    // Setting the state it already shows must not walk the door behind (or in front of) the room.
    if (shownState != state) sprite->sortingOrder += open ? 1 : -1;
  } else {
    if (auto* closed = closeStateObject.get()) closed->setActive(!open);
    if (auto* opened = openStateObject.get()) opened->setActive(open);
  }
  // Recorded after the comparison above; set any earlier, the two would match and the order would
  // never step.
  shownState = state;
  if (auto* box = gameObject().getComponent<platform::BoxCollider2D>()) {
    box->setOffset(open ? openOffset : closeOffset);
    box->setSize(open ? openSize : closeSize);
  }
}

void LockerObject::LockObjects() {
  // A door closed within 0.1 s of opening keeps its contents in.
  cancelInvoke("ActivateButtons");
  setContentsDraggable(false);
  for (const auto& ref : arrayOfAreaUnderConsidration)
    if (auto* area = ref.get()) {
      // This switches off the area's collider, not its object; unless the hiding below is also
      // asked for, the contents stay active.
      area->setEnabled(false);
      if (isToHideAlsoWhenClosed) {
        landFlights(area->gameObject());
        area->gameObject().setActive(false);
      }
    }
}

// Something still flying onto a shelf lands at once when the door shuts on it: hidden mid-flight,
// it would keep the flight's drawing layer (in front of everything) when the door opens again.
void LockerObject::landFlights(platform::GameObject& area) {
  for (auto* item : area.getComponentsInChildren<Interactable>(false))
    world().tweens().killAll(item->transform(), true);
}

void LockerObject::UnlockObjects() {
  // LockObjects cancels this call by its name, so the two strings must stay the same. The areas
  // below come on at once; just the dragging waits.
  invoke("ActivateButtons", kContentsDelay, [this] { ActivateButtons(); });
  for (const auto& ref : arrayOfAreaUnderConsidration)
    if (auto* area = ref.get()) {
      area->setEnabled(true);
      if (isToHideAlsoWhenClosed) area->gameObject().setActive(true);
    }
}

void LockerObject::ActivateButtons() {
  setContentsDraggable(true);
}

void LockerObject::setContentsDraggable(bool draggable) {
  for (const auto& ref : arrayOfAreaUnderConsidration) {
    auto* area = ref.get();
    if (!area) continue;
    platform::GameObject& object = area->gameObject();
    auto* data = object.getComponent<PlacingObjectData>();
    if (!data) {
      platform::log::info("LockerObject on '" + gameObject().name + "': '" + object.name +
                          "' is not a placing area");
      continue;
    }
    // With points, items may hang below them, so the search takes in the whole subtree; without,
    // just direct children count, and an Interactable nested deeper keeps its flag.
    if (!data->arrayOfPoints.empty()) {
      for (auto* item : object.getComponentsInChildren<Interactable>(false)) item->isAllowToDrag = draggable;
    } else {
      for (platform::Transform* child : object.transform().children())
        if (auto* item = child->gameObject().getComponent<Interactable>()) item->isAllowToDrag = draggable;
    }
  }
}
