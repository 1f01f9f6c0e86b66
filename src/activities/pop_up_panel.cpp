/*
 * Ties one hold on the room to the panel being enabled; the back key only hides the panel and
 * leaves the release to OnDisable.
 */
#include "activities/pop_up_panel.h"

#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/world.h"

void PopUpPanel::OnEnable() {
  // A second hold would outlast the panel, since OnDisable gives back just one.
  if (held_) return;
  if (auto* items = EnableDisableItems::instance.get()) {
    items->DisableInteractiveItems();
    held_ = *items;
  }
}

void PopUpPanel::OnDisable() {
  // The room's suspension may already be gone when the scene is torn down.
  EnableDisableItems* items = held_.get();
  held_ = {};
  if (items) items->EnableInteractiveItems();
}

void PopUpPanel::Update() {
  if (!world().input().keyDownThisFrame(platform::Key::Back)) return;
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(closeSound);
  gameObject().setActive(false);
}
