#include "activities/lid_handler.h"

#include "activities/allow_drag.h"
#include "activities/coin_slots.h"
#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/sort_order_manager.h"

using platform::Ref;
using platform::Vec3;

namespace {
TapActivityRegistration<LidHandler> row("LidHandler");

void setColliderEnabled(platform::GameObject* o, bool on) {
  if (auto* c = o ? o->getComponent<platform::Collider2D>() : nullptr) c->setEnabled(on);
}

// Each move keeps the other axis and brings the lid to depth 0.
Vec3 movedBy(const platform::Transform& t, float dx, float dy) {
  const Vec3 p = t.position();
  return {p.x + dx, p.y + dy, 0};
}
}  // namespace

void LidHandler::Awake() {
  // The flag outlives the room; the lid of a room being built is on its jar.
  GameManager::lidOff = false;
}

void LidHandler::Start() {
  if (!coinObject || !colliderArea)
    platform::log::info("LidHandler on '" + gameObject().name +
                        "' has no coin slots or no jar mouth; lifting it frees no coins");
}

void LidHandler::StartActivity() {
  CameraController::stop = true;
  if (GameManager::lidOff) return;
  // Through the room's freeze: a lift ending under a pop-up must not wake the lid there.
  EnableDisableItems::SwitchTapObject(gameObject(), false);
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
  const float step = GameManager::gameSpeed;
  const Ref<LidHandler> self(this);
  platform::tweens::moveTo(transform(), movedBy(transform(), 0, 0.1f), step).onComplete([self, step] {
    LidHandler* lid = self.get();
    if (!lid) return;
    if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(lid->lidSound);
    platform::tweens::moveTo(lid->transform(), movedBy(lid->transform(), -0.8f, 0), step)
        .onComplete([self, step] {
          LidHandler* lid = self.get();
          if (!lid) return;
          platform::tweens::moveTo(lid->transform(), movedBy(lid->transform(), 0, -2), step)
              .onComplete([self] {
                if (LidHandler* lid = self.get()) lid->liftedOff();
              });
        });
  });
}

void LidHandler::StopActivity() {
  if (world().settings().getInt("CharacterMode") == 0) CameraController::stop = false;
}

void LidHandler::liftedOff() {
  EnableDisableItems::SwitchTapObject(gameObject(), true);
  activities::allowDrag(gameObject(), true);
  coin_slots::setCoinsDraggable(coinObject.get(), true);
  setColliderEnabled(colliderArea.get(), true);
  transform().setParent(nullptr);
  GameManager::lidOff = true;
  // It lies on the floor now, depth-sorted with the room's other things.
  if (auto* item = gameObject().getComponent<Interactable>()) item->isOnGround = true;
  if (auto* sorter = SortOrderManager::instance.get()) sorter->SortItems();
}
