/*
 * Turns a held button and trigger contacts into shots, thrust and lost lives. ButtonPressed only
 * stores a flag, and FixedUpdate acts on it, so shots and pushes happen on physics steps. The
 * results, playerLives and isGameOver, are left in public fields that the GUI reads every frame.
 */
#include "minigames/space/player_controller.h"

#include "minigames/space/bullet.h"
#include "minigames/space/wiring.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world.h"

void playerController::Start() {
  space_wiring::checkBolt("playerController", playerBullet.get(), "playerBullet");
  if (!gameObject().getComponent<platform::Rigidbody2D>())
    space_wiring::complain("playerController", gameObject(),
                           "has no Rigidbody2D; the ship is never pushed up");
  auto* hitBox = gameObject().getComponent<platform::Collider2D>();
  if (!hitBox || !hitBox->isTrigger())
    space_wiring::complain("playerController", gameObject(),
                           "has no trigger collider; nothing can hit the ship");
}

void playerController::ButtonPressed(bool istouch) {
  isPressed = istouch;
}

void playerController::FixedUpdate() {
  if (!isPressed) return;
  const float now = static_cast<float>(world().time().time);
  // timestamp is the earliest time of the next shot and is kept when the button is released, so
  // quick tapping cannot beat the 0.7 s between shots.
  if (now >= timestamp) {
    if (auto* bolt = playerBullet.get())
      world().instantiate(
          *bolt, transform().position() + platform::Vec3(playerBulletXOffset, playerBulletYOffset, 0),
          platform::Quat(1, 0, 0, 0));
    timestamp = now + timeBetweenShots;
  }
  if (world().input().button(platform::Input::kFire1))
    if (auto* body = gameObject().getComponent<platform::Rigidbody2D>()) body->addForce({0, pushUpForce});
}

void playerController::OnTriggerEnter2D(platform::Collider2D&) {
  // From 3 lives, three contacts leave 2, 1 and 0, and the fourth sets both flags;
  // playerIsImmortal then makes further contacts do nothing.
  if (playerLives > 0) {
    if (playerIsImmortal) return;
    --playerLives;
    if (auto* smash = playerSmash.get()) smash->play();
  } else if (!playerIsImmortal) {
    playerIsImmortal = true;
    isGameOver = true;
  }
}
