/*
 * Sows a seed when a dragged bag touches an unsown pot. The collision handler takes the bag out of
 * the finger, makes the seed and marks the pot, then two chained coroutines do the rest: sow flies
 * and tilts the bag and releases the seed, and SeedInPot turns the bag back, removes the seed and
 * resets the bag. Seed is the link between the three steps.
 */
#include "activities/seed_bag_collision_script.h"

#include "activities/allow_drag.h"
#include "activities/awake_wait.h"
#include "activities/carried_thing.h"
#include "activities/plant_pot.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using platform::GameObject;
using platform::Vec3;

// Gathers every fault into one log line, joined by semicolons. Any fault clears wired, and the
// collision handler then ignores pots, so it can rely on the first child and the template found
// here.
void SeedBagCollisionScript::Start() {
  std::string problem = activities::carriedThingLacks(gameObject());
  auto add = [&](const std::string& what) { problem += (problem.empty() ? "" : "; ") + what; };
  if (transform().childCount() == 0) add("it has no first child to make the seed at");
  const GameObject* seed = SeedTemplate.get();
  if (!seed)
    add("it has no seed template");
  else if (!seed->getComponent<platform::Rigidbody2D>())
    add("its seed template has no 2D rigid body");
  if (!problem.empty()) {
    activities::logLeftOut("SeedBagCollisionScript", gameObject(), problem);
    wired = false;
  }
}

void SeedBagCollisionScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameObject* other = collision.gameObject.get();
  if (!other || other->tag != tags::flowerPot || !wired) return;
  auto* pot = other->getComponent<PlantPot>();
  if (!pot) {
    activities::logLeftOut("SeedBagCollisionScript", *other, "a \"flowerPot\" with no PlantPot");
    return;
  }
  if (pot->isSeedIn) return;
  platform::log::info("collided");
  // Only the bag in the finger sows: one flying home past another pot, or lying loose, does not.
  if (!activities::inTheFinger(gameObject())) return;
  ItemMover::selectedItem.reset();
  activities::allowDrag(gameObject(), false);

  platform::Transform& mouth = *transform().child(0);
  GameObject& seed = world().instantiate(*SeedTemplate.get(), mouth.position(), platform::kIdentityQuat);
  // As a child of the mouth the seed travels and tilts with the bag until sow detaches it.
  seed.transform().setParent(&mouth);
  seed.setActive(true);
  Seed = seed;

  // The pot is marked before the flight starts, so a second bag touching it meanwhile is turned
  // away by the isSeedIn check.
  pot->isSeedIn = true;
  pot->seedBag = gameObject();
  startRoutine(sow(*pot));
}

platform::Routine SeedBagCollisionScript::sow(platform::Ref<PlantPot> pot) {
  // The pot is read only here, before the first wait, so the rest of the sequence does not depend
  // on it. A pot at (2, -1) puts the bag at (2.8, 0.35).
  const Vec3 at = pot->transform().position();
  const float speed = GameManager::gameSpeed;
  platform::TweenHandle step = platform::tweens::moveTo(transform(), {at.x + 0.8f, at.y + 1.35f, 0}, speed);
  co_await activities::awakeSeconds(world(), speed, step);
  step = platform::tweens::rotateTo(transform(), {0, 0, 120}, 0.5f);
  co_await activities::awakeSeconds(world(), 0.5, step);
  if (GameObject* seed = Seed.get()) {
    seed->transform().setParent(nullptr);
    // A dynamic body is moved by the physics simulation, which lets the seed fall.
    if (auto* body = seed->getComponent<platform::Rigidbody2D>())
      body->setBodyType(platform::RigidbodyType2D::Dynamic);
  }
  startRoutine(SeedInPot());
}

platform::Routine SeedBagCollisionScript::SeedInPot() {
  co_await activities::awakeSeconds(world(), 1);
  platform::TweenHandle back = platform::tweens::rotateTo(transform(), {0, 0, 0}, 0.5f);
  co_await activities::awakeSeconds(world(), 0.5, back);
  // The seed is removed 1.5 seconds after its release: 1 second of waiting plus 0.5 of turning
  // back.
  if (GameObject* seed = Seed.get()) world().destroy(*seed);
  if (auto* item = gameObject().getComponent<Interactable>()) item->ResetMe();
  if (GameObject* can = WaterPot.get())
    if (auto* animator = can->getComponent<platform::Animator>()) animator->setEnabled(true);
}
