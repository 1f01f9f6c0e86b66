#include "activities/tea_pot.h"

#include "activities/allow_drag.h"
#include "activities/is_glass_check.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using activities::allowDrag;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;

void TeaPot::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameObject* glass = collision.gameObject.get();
  // Only the pot in the finger pours: one lying loose has no parent either, and a glass carried
  // against it must stay in the finger.
  if (!glass || glass->name != "glass" || transform().parent() ||
      ItemMover::selectedItem.get() != &gameObject())
    return;
  // A full glass (or a thing that is no vessel) is not poured into, and the pot stays in the finger:
  // let go there, it would hang in the air drawn above the room.
  auto* check = glass->getComponent<IsGlassCheck>();
  if (!check || check->isCheckGlass) return;
  ItemMover::selectedItem.reset();
  check->isCheckGlass = true;
  allowDrag(*glass, false);
  allowDrag(gameObject(), false);
  pour(*glass);
}

void TeaPot::pour(GameObject& glass) {
  const Vec3 place = gameObject().name == "Tea Pot" ? Vec3(-0.25f, -2.5f, 0) : Vec3(-3.3f, -2.1f, 0);
  const Ref<TeaPot> self(this);
  const Ref<GameObject> cup(glass);
  platform::tweens::moveTo(transform(), place, 1).onComplete([self, cup] {
    TeaPot* pot = self.get();
    if (!pot) return;
    platform::tweens::rotateTo(pot->transform(), {0, 0, 40}, 1).onComplete([self, cup] {
      TeaPot* pot = self.get();
      if (!pot) return;
      if (auto* ps = pot->TeaPS.get()) ps->play();
      GameObject* tea = pot->Tea.get();
      if (!tea) return pot->poured(cup);
      platform::tweens::scaleTo(tea->transform(), 1, 1.5f).onComplete([self, cup] {
        if (TeaPot* pot = self.get()) pot->poured(cup);
      });
    });
  });
}

void TeaPot::poured(const Ref<GameObject>& glass) {
  if (auto* ps = TeaPS.get()) ps->stop();
  if (GameObject* g = glass.get()) allowDrag(*g, true);
  invoke("WaterDelay", 1, [this] { WaterDelay(); });
}

void TeaPot::WaterDelay() {
  const Ref<TeaPot> self(this);
  platform::tweens::rotateTo(transform(), {0, 0, 0}, 1).onComplete([self] {
    TeaPot* pot = self.get();
    if (!pot) return;
    if (auto* item = pot->gameObject().getComponent<Interactable>()) item->ResetMe();
    pot->setEnabled(false);
    if (auto* body = pot->gameObject().getComponent<platform::Rigidbody2D>()) pot->world().destroy(*body);
  });
}
