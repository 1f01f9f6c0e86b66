/*
 * Polls the slot every frame and pushes the result two ways, into the settings and onto the
 * placing object, without comparing it with the frame before. Start sets the first state from the
 * settings; after that the slot's child count decides in Update. Both go through setUnlocked,
 * which does nothing once the placing object is gone.
 */
#include "activities/jar_lid_handler.h"

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "world/interactable.h"

void JarLidHandler::Start() {
  if (!transform().child(0) || !itemPlacingObject)
    platform::log::info("JarLidHandler on '" + gameObject().name +
                        "' has no slot as its first child or no item placing object; it unlocks nothing");
  platform::SettingsStore& settings = world().settings();
  // A scene key other than 0 or 1 changes nothing here, so the placing object stays as it was
  // until Update runs.
  const int scene = settings.getInt(world().activeSceneName());
  if (scene == 0) {
    setUnlocked(false);
  } else if (scene == 1) {
    const int stored = settings.getInt(gameObject().name);
    if (stored == 0 || stored == 1) setUnlocked(stored == 1);
  }
}

void JarLidHandler::Update() {
  if (GameManager::gamePaused) return;
  if (EnableDisableItems::RoomSuspended()) return;
  platform::Transform* slot = transform().child(0);
  if (!slot) return;
  if (slot->childCount() == 0) {
    world().settings().setInt(gameObject().name, 1);
    setUnlocked(true);
  } else if (slot->childCount() == 1) {
    // With two or more children neither branch runs, and the stored value and the lock keep their
    // last state.
    world().settings().setInt(gameObject().name, 0);
    setUnlocked(false);
  }
}

void JarLidHandler::setUnlocked(bool unlocked) {
  platform::GameObject* placing = itemPlacingObject.get();
  if (!placing) return;
  if (auto* c = placing->getComponent<platform::Collider2D>()) c->setEnabled(unlocked);
  for (Interactable* item : placing->getComponentsInChildren<Interactable>()) item->isAllowToDrag = unlocked;
}
