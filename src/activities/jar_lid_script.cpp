/*
 * Closes the jar again when the lid is put back. The PlacingObjectData on the same object raises
 * the event, and OnObjectPlaced locks the lid, the coins and the mouth in one go. OnEnable and
 * OnDisable pair the subscription, so a disabled component does not react.
 */
#include "activities/jar_lid_script.h"

#include "activities/allow_drag.h"
#include "activities/coin_slots.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "world/placing_object_data.h"

void JarLidScript::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.subscribe(*this, [this](platform::Transform& point) { OnObjectPlaced(point); });
}

void JarLidScript::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>()) area->OnObjectPlaced.unsubscribe(*this);
}

void JarLidScript::Start() {
  if (!gameObject().getComponent<PlacingObjectData>())
    platform::log::info("JarLidScript on '" + gameObject().name +
                        "' has no PlacingObjectData; the lid cannot be put back there");
  coin_slots::setCoinsDraggable(coinBox.get(), false);
}

void JarLidScript::OnObjectPlaced(platform::Transform& pointObject) {
  // LidHandler ignores taps while this flag is set, so clearing it lets the next tap lift the lid
  // again.
  GameManager::lidOff = false;
  // An empty point skips only this step; the coins and the mouth are still closed.
  if (platform::Transform* lid = pointObject.child(0)) activities::allowDrag(lid->gameObject(), false);
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(lidOnSound);
  coin_slots::setCoinsDraggable(coinBox.get(), false);
  if (auto* c = coinCollider ? coinCollider->getComponent<platform::Collider2D>() : nullptr)
    c->setEnabled(false);
}
