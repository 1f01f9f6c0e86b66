/*
 * Runs one alien from its random placement to its destruction. Start places it and switches its
 * collider off, and OnBecameVisible arms it. FixedUpdate pushes it and fires by two clocks, one
 * between shots and one that clears the burst's shot count. The score goes straight into the GUI
 * found on the main camera's object.
 */
#include "minigames/space/alien_controller.h"

#include "minigames/space/gui.h"
#include "platform/camera.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

void alienController::Start() {
  SetCollider(false);
  // With 0.5 s between shots and 3 shots, 0.5 x 3 + 3 gives 4.5 s from one clearing of the shot
  // count to the next.
  timeBetweenShotsSeries = timeBetweenBullets * static_cast<float>(bulletsPerSeries) + 3;
  platform::Random& random = world().random();
  const float x = random.range(kMinStartX, kMaxStartX);
  const float y = random.range(kMinStartY, kMaxStartY);
  transform().setPosition({x, y, transform().position().z});
}

void alienController::SetCollider(bool enabled) {
  if (auto* collider = gameObject().getComponent<platform::Collider2D>()) collider->setEnabled(enabled);
}

void alienController::OnBecameVisible() {
  canShoot = alienBullet.get() != nullptr;
  SetCollider(true);
}

void alienController::OnBecameInvisible() {
  world().destroy(gameObject());
}

void alienController::FixedUpdate() {
  if (auto* body = gameObject().getComponent<platform::Rigidbody2D>())
    body->addForce({enemySpeed * -0.1f, 0}, platform::ForceMode2D::Impulse);
  const float now = static_cast<float>(world().time().time);
  // Despite its name, timeLastShot holds the earliest time of the next shot.
  if (canShoot && now >= timeLastShot && bulletCounter < bulletsPerSeries) {
    if (auto* shot = alienBullet.get())
      world().instantiate(*shot,
                          transform().position() + platform::Vec3(alienBulletXOffset, alienBulletYOffset, 0),
                          platform::Quat(1, 0, 0, 0));
    timeLastShot = now + timeBetweenBullets;
    ++bulletCounter;
  }
  // This clock runs whether or not the alien can shoot yet, so a burst begun just before a
  // clearing can run on into the next one.
  if (now >= timingShotSeries) {
    bulletCounter = 0;
    timingShotSeries = now + timeBetweenShotsSeries;
  }
}

void alienController::OnTriggerEnter2D(platform::Collider2D&) {
  if (auto* camera = platform::Camera::main(world()))
    if (auto* gui = camera->gameObject().getComponent<GUI>()) ++gui->currentScore;
  if (auto* smash = enemySmash.get()) smash->play();
  if (auto* look = gameObject().getComponent<platform::SpriteRenderer>()) look->color = {0, 1, 1, 1};
  // The delay keeps the sprite alive long enough for the colour to be seen.
  world().destroy(gameObject(), kDestroyDelay);
}
