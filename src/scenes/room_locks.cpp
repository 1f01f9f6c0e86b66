#include "scenes/room_locks.h"

#include <algorithm>

#include "ads/rewarded_unlock_button.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/particle_effect.h"
#include "world/character_manager.h"
#include "world/interactable.h"
#include "world/sort_order_script.h"

namespace rooms {
namespace {

constexpr platform::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kPadlockSize = 0.7f;
// The padlock takes a fingertip that lands around it, not only on its small drawing (some 80
// pixels across on the rooms' camera).
constexpr float kPadlockTouchSize = 1.1f;

platform::ParticleSystem& unlockBurst(platform::World& world) {
  return particle_effect::make(world, "UnlockBurst", {},
                               {.playOnAwake = false,
                                .loop = false,
                                .duration = 0.3f,
                                .emissionRate = 0,
                                .burstCount = 40,
                                .startSpeed = 4,
                                .startLifetime = 0.9f,
                                .startSize = 0.3f,
                                .coneAngle = 180,
                                .gravity = {0, -6},
                                .startColor = {1, 0.85f, 0.25f, 1},
                                .rendering = {"Drag_Layer", 500}});
}

}  // namespace

ItemUnlockingScript& Unlocking(RoomBuilder& room) {
  platform::World& world = room.world();
  if (platform::GameObject* o = world.find("ItemUnlocking"))
    if (auto* script = o->getComponent<ItemUnlockingScript>()) return *script;
  auto& script = world.createObject("ItemUnlocking").addComponent<ItemUnlockingScript>();
  script.unlockSound = world.audio().clip("cheer");
  script.unlockPS = unlockBurst(world);
  return script;
}

void AddWorldLock(RoomBuilder& room, const WorldLockDef& def) {
  platform::World& world = room.world();
  platform::GameObject* item = world.find(def.item);
  if (!item) {
    platform::log::error(std::string("Room locks: no ") + def.item + " to lock");
    return;
  }
  auto sprites = item->getComponentsInChildren<platform::SpriteRenderer>(true);
  std::string layer = "Default_Layer";
  int top = 0;
  for (auto* s : sprites) {
    if (s->sortingOrder >= top) layer = s->sortingLayerName;
    top = std::max(top, s->sortingOrder);
  }

  platform::GameObject& lock = world.createObject(def.lock, &item->transform());
  lock.tag = "RewardedButton";
  lock.transform().setLocalPosition({def.at, 0});
  // A character keeps the children the play world counts on (its emoji controls are children 2
  // and 3), and its sprites are numbered in the order of its hierarchy: its padlock rides on the
  // last of them, so it is numbered, drawn and touched in front of the whole character.
  const bool character = item->getComponent<CharacterManager>() != nullptr;
  if (platform::Transform* last = character ? item->transform().child(3) : nullptr)
    lock.transform().setParent(last, true);
  // As big on the screen whatever the scale of the thing it sits on (a character is drawn smaller).
  const float scale = std::max(item->transform().lossyScale().x, 0.1f);
  const float size = kPadlockSize / scale;
  auto& r = lock.addComponent<platform::SpriteRenderer>(
      platform::Sprite{.name = "living_room/padlock", .size = {size, size}});
  r.sortingLayerName = layer;
  r.sortingOrder = top + 1;
  const float touch = kPadlockTouchSize / scale;
  lock.addComponent<platform::BoxCollider2D>().setSize({touch, touch});
  lock.addComponent<SortOrderScript>();
  ItemUnlockingScript& unlocking = Unlocking(room);
  lock.addComponent<RewardedUnlockButton>().unlocking = unlocking;
  unlocking.lockButton.push_back(lock);
  unlocking.toUnlockItem.push_back(*item);

  // A character is locked by the script's start; a thing starts locked as it is built here.
  if (character) return;
  if (auto* draggable = item->getComponent<Interactable>()) draggable->isAllowToDrag = false;
  for (auto* s : sprites) s->color = kLockedGrey;
}

}  // namespace rooms
