#include "activities/jar_handler.h"

#include "activities/allow_drag.h"
#include "activities/coin_slots.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using activities::allowDrag;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {
constexpr int kGoods = 0;  // the machine's child holding its goods
constexpr int kEntry = 2;  // the machine's child the coin goes in at

void setColliderEnabled(GameObject& o, bool on) {
  if (auto* c = o.getComponent<platform::Collider2D>()) c->setEnabled(on);
}
}  // namespace

void JarHandler::Start() {
  if (!coinBoxCollider || !coinObject)
    platform::log::info("JarHandler on '" + gameObject().name +
                        "' has no jar mouth or no coin slots; it never goes into a jar");
}

void JarHandler::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameObject* other = collision.gameObject.get();
  // Only the coin in the finger goes anywhere: one lying loose has no parent either.
  if (!other || transform().parent() || ItemMover::selectedItem.get() != &gameObject()) return;
  if (GameObject* mouth = coinBoxCollider.get(); mouth && other->name == mouth->name) {
    // Only from above: a coin pushed up against the mouth from inside the jar stays in the finger.
    if (other->transform().position().y < transform().position().y) intoTheJar(*other);
    return;
  }
  for (const Ref<GameObject>& entry : vendingMachineCollider) {
    GameObject* slot = entry.get();
    if (slot && slot->name == other->name) {
      // The slot touched is the one the coin goes into, and its machine the one that pays out,
      // even where two machines' slots bear the same name.
      intoTheMachine(*other);
      return;
    }
  }
}

void JarHandler::intoTheJar(GameObject& mouth) {
  ItemMover::selectedItem.reset();
  allowDrag(gameObject(), false);
  const Vec3 m = mouth.transform().position();
  const Ref<JarHandler> self(this);
  platform::tweens::moveTo(transform(), {m.x, m.y + 0.25f, 0}, GameManager::gameSpeed).onComplete([self] {
    if (JarHandler* coin = self.get()) coin->hopIntoASlot();
  });
}

void JarHandler::hopIntoASlot() {
  const auto* back = backObject ? backObject->getComponent<platform::SpriteRenderer>() : nullptr;
  const int order = back ? back->sortingOrder + 1 : 1;
  for (auto* r : gameObject().getComponentsInChildren<platform::SpriteRenderer>()) {
    r->sortingLayerName = sorting_layers::Default_Layer;
    r->sortingOrder = order;
  }
  platform::Transform* slot = coin_slots::firstFreeSlot(coinObject.get());
  if (!slot) return;  // a full jar: the coin waits at the mouth
  const Ref<JarHandler> self(this);
  const Ref<platform::Transform> target(slot);
  platform::tweens::jumpTo(transform(), slot->position(), 0.7f, 1, GameManager::gameSpeed)
      .onComplete([self, target] {
        JarHandler* coin = self.get();
        platform::Transform* slot = target.get();
        if (!coin || !slot) return;
        // Another coin dropped in meanwhile may have landed there first: one coin a slot.
        if (slot->childCount() > 0) slot = coin_slots::firstFreeSlot(coin->coinObject.get());
        if (!slot) return;
        coin->transform().setParent(slot);
        coin->transform().setLocalPosition({0, 0, 0});
        allowDrag(coin->gameObject(), true);
        // In a slot it is off the floor, left out of the ground depth sort.
        if (auto* item = coin->gameObject().getComponent<Interactable>()) item->isOnGround = false;
      });
}

void JarHandler::intoTheMachine(GameObject& slot) {
  platform::Transform* machine = slot.transform().parent();
  platform::Transform* entry = machine ? machine->child(kEntry) : nullptr;
  if (!entry) return;
  ItemMover::selectedItem.reset();
  allowDrag(gameObject(), false);
  setColliderEnabled(slot, false);  // one coin at a time
  if (GameObject* hint = objectIndicator.get()) hint->setActive(false);
  const Ref<JarHandler> self(this);
  const Ref<GameObject> owner(machine->gameObject());
  platform::tweens::moveTo(transform(), entry->position(), GameManager::gameSpeed).onComplete([self, owner] {
    JarHandler* coin = self.get();
    if (GameObject* m = owner.get(); coin && m) coin->slideIn(*m);
  });
}

void JarHandler::slideIn(GameObject& machine) {
  platform::Transform* entry = machine.transform().child(kEntry);
  if (!entry) return;
  transform().setParent(entry);
  // The machine's mask hides the coin as it goes in.
  if (auto* r = gameObject().getComponent<platform::SpriteRenderer>())
    r->maskInteraction = platform::SpriteMaskInteraction::VisibleOutsideMask;
  const Vec3 e = entry->position();
  const Ref<JarHandler> self(this);
  const Ref<GameObject> owner(machine);
  platform::tweens::moveTo(transform(), {e.x - 0.4f, e.y, 0}, GameManager::gameSpeed)
      .onComplete([self, owner] {
        JarHandler* coin = self.get();
        if (!coin) return;
        coin->gameObject().setActive(false);
        if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(coin->coinSound);
        GameObject* m = owner.get();
        platform::Transform* goods = m ? m->transform().child(kGoods) : nullptr;
        if (!goods) return;
        for (int i = 0; i < goods->childCount(); ++i) setColliderEnabled(goods->child(i)->gameObject(), true);
      });
}
