/*
 * Flips the open flag first, so that both door looks and the sound follow the new state.
 */
#include "world/closet_script.h"

#include "core/sound_manager.h"

void ClosetScript::ClosetState() {
  isOpen = !isOpen;
  if (auto* d = openDoor.get()) d->setActive(isOpen);
  if (auto* d = closeDoor.get()) d->setActive(!isOpen);
  if (auto* sounds = SoundManager::instance.get())
    sounds->PlayEffect(isOpen ? openClosetSound : closeClosetSound);
}
