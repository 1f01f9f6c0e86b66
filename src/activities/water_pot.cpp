/*
 * A collision hands a sown, unwatered pot to a routine that flies, tilts and pours in timed steps
 * and then asks the pot for its flower. The collision handler makes the checks and marks the pot
 * before the routine starts. The pot passes from one to the other through tmp.
 */
#include "activities/water_pot.h"

#include "activities/allow_drag.h"
#include "activities/awake_wait.h"
#include "activities/carried_thing.h"
#include "activities/plant_pot.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "platform/log.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using platform::GameObject;
using platform::Vec3;

void WaterPot::Start() {
  if (std::string problem = activities::carriedThingLacks(gameObject()); !problem.empty()) {
    // A can that fails the check is logged once and stays inert, because the collision handler
    // returns early while wired is false.
    activities::logLeftOut("WaterPot", gameObject(), problem);
    wired = false;
  }
}

void WaterPot::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameObject* other = collision.gameObject.get();
  if (!other || other->tag != tags::flowerPot || !wired) return;
  auto* pot = other->getComponent<PlantPot>();
  if (!pot || pot->isWaterIn || !pot->isSeedIn) return;
  platform::log::info("collided");
  // Only the can in the finger waters: one flying home past another pot does not.
  if (!activities::inTheFinger(gameObject())) return;
  ItemMover::selectedItem.reset();
  activities::allowDrag(gameObject(), false);
  // Set before the routine starts, so a second contact during the pouring fails the check above.
  pot->isWaterIn = true;
  tmp = *other;
  startRoutine(water());
}

platform::Routine WaterPot::water() {
  GameObject* pot = tmp.get();
  if (!pot) co_return;
  // A pot at (3, -1) sends the can to (4, 1), with z set to 0.
  const Vec3 at = pot->transform().position();
  const float speed = GameManager::gameSpeed;
  platform::TweenHandle step = platform::tweens::moveTo(transform(), {at.x + 1, at.y + 2, 0}, speed);
  co_await activities::awakeSeconds(world(), speed, step);
  step = platform::tweens::rotateTo(transform(), {0, 0, 80}, 0.5f);
  co_await activities::awakeSeconds(world(), 0.5, step);
  if (auto* stream = WaterPS.get()) stream->play();
  co_await activities::awakeSeconds(world(), 1.5);
  WaterDelay();
  co_await activities::awakeSeconds(world(), 1);
  co_await activities::awakeSeconds(world(), 1, Delay());
  if (auto* item = gameObject().getComponent<Interactable>()) item->ResetMe();
  // Read from tmp again, because the pot may have been destroyed during the waits.
  if (GameObject* watered = tmp.get())
    if (auto* plant = watered->getComponent<PlantPot>()) plant->ShowFlower();
}

void WaterPot::WaterDelay() {
  if (auto* stream = WaterPS.get()) stream->stop();
}

platform::TweenHandle WaterPot::Delay() {
  return platform::tweens::rotateTo(transform(), {0, 0, 0}, 1);
}
