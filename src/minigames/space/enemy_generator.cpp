/*
 * Checks the alien template once in Start, then places copies of it on a timer in FixedUpdate. The
 * checks only log, so an incomplete template is still used. The first alien waits for real time,
 * the later ones for game time.
 */
#include "minigames/space/enemy_generator.h"

#include "minigames/space/alien_controller.h"
#include "minigames/space/wiring.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

void enemyGenerator::Start() {
  const platform::GameObject* a = alien.get();
  if (!a) {
    platform::log::error("enemyGenerator: no alien template; no alien comes");
    return;
  }
  const auto* controller = a->getComponent<alienController>();
  if (!controller || !a->getComponent<platform::Rigidbody2D>() || !a->getComponent<platform::Collider2D>() ||
      !a->getComponent<platform::SpriteRenderer>())
    space_wiring::complain("enemyGenerator", *a,
                           "needs an alienController, a Rigidbody2D, a collider and a sprite; aliens may not "
                           "move, be seen or be hit");
  // An alien without a shot is allowed (it never fires); a shot that cannot fly is not.
  if (controller && controller->alienBullet.get())
    space_wiring::checkBolt("alienController", controller->alienBullet.get(), "alienBullet");
}

void enemyGenerator::FixedUpdate() {
  const auto& time = world().time();
  const float now = static_cast<float>(time.time);
  // timeLastAlien is really the time the next alien is due. It starts at 0, so the first one comes
  // as soon as the real-time wait is over and the next 2 s of game time later.
  if (time.unscaledTime <= secondsBeforeFirstEnemyAppears || now < timeLastAlien) return;
  if (auto* a = alien.get()) world().instantiate(*a);
  timeLastAlien = now + timeBetweenEnemies;
}
