/*
 * Polls the first touch once a frame and turns its phase into a static event, so listeners need no
 * reference to this component. OnEnable also measures the background, and ResetStatics, registered
 * with the global reset, drops the subscribers and the measured height together.
 */
#include "world/main_script.h"

#include "platform/event_system.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset(&MainScript::ResetStatics);
}

void MainScript::Awake() {
  instance = this;
  isTouchEnabled = true;
}

void MainScript::OnEnable() {
  auto* bg = bgTransform.get();
  auto* sprite = bg ? bg->gameObject().getComponent<platform::SpriteRenderer>() : nullptr;
  if (!sprite) {
    platform::log::info("MainScript on '" + gameObject().name +
                        "': bgTransform has no sprite renderer; the room height is taken as 0");
    maxHeightFromCenter = 0;
    return;
  }
  // A background 10 units high gives 5.
  maxHeightFromCenter = sprite->bounds().size.y * 0.5f;
}

void MainScript::Update() {
  auto& input = world().input();
  if (input.touchCount() == 0) return;
  const platform::Touch touch = input.touch(0);
  switch (touch.phase) {
    case platform::TouchPhase::Moved:
      OnMouseMoved.raise();
      break;
    // A cancelled touch ends like a lifted one: otherwise a drag cut off by the system would hold
    // the item, the picker and the camera forever.
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Canceled:
      OnMouseEnded.raise();
      break;
    case platform::TouchPhase::Began: {
      auto& events = world().eventSystem();
      // Just the begin is held back: the moves and the end of the same touch are still raised, so
      // a listener must cope with an end it saw no begin for.
      if (events.isPointerOverGameObject(touch.fingerId) || events.currentSelectedGameObject()) return;
      OnMouseDown.raise({touch.position.x, touch.position.y, 0});
      break;
    }
    case platform::TouchPhase::Stationary:
      break;
  }
}

void MainScript::ResetStatics() {
  instance.reset();
  OnMouseDown.clear();
  OnMouseMoved.clear();
  OnMouseEnded.clear();
  maxHeightFromCenter = 0;
}
