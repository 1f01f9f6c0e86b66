/*
 * Touch-down and touch-end events from the Interactable on the same object drive a matched pair of
 * effects: one tilts and starts particles and loop, the other undoes all three. Subscriptions last
 * from OnEnable to OnDisable, so re-enabling does not double the handlers.
 */
#include "activities/interactable_event_handler.h"

#include "core/sound_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "world/interactable.h"

void InteractableEventHandler::OnEnable() {
  auto* item = gameObject().getComponent<Interactable>();
  if (!item) {
    platform::log::error(gameObject().path() + " tilts when held but is no Interactable: it never tilts");
    return;
  }
  item->OnTouchDown.subscribe(*this, [this] { StartEffect(); });
  item->OnTouchEnded.subscribe(*this, [this] { EndEffect(); });
}

void InteractableEventHandler::OnDisable() {
  if (auto* item = gameObject().getComponent<Interactable>()) {
    item->OnTouchDown.unsubscribe(*this);
    item->OnTouchEnded.unsubscribe(*this);
  }
}

void InteractableEventHandler::Start() {
  // Read once, before any tilt, as the angle to return to. With 15 here and rotationAngle 90, a
  // hold turns to 90, not 105, and release returns to 15.
  initialAngle = transform().eulerAngles().z;
}

void InteractableEventHandler::StartEffect() {
  platform::tweens::rotateTo(transform(), {0, 0, rotationAngle}, 0.5f);
  if (auto* ps = grainPS.get()) ps->play();
  if (soundToPlay)
    if (auto* sounds = SoundManager::instance.get()) sounds->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
  platform::tweens::rotateTo(transform(), {0, 0, initialAngle}, 0.2f);
  if (auto* ps = grainPS.get()) ps->stop();
  if (soundToPlay)
    if (auto* sounds = SoundManager::instance.get()) sounds->StopLoop();
}
