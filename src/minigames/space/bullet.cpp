/*
 * Pushes its body by an impulse each physics step, by default 1 x 0.1 x 30 = 3, and destroys the
 * object once it is out of view.
 */
#include "minigames/space/bullet.h"

#include "platform/physics/rigidbody2d.h"
#include "platform/world.h"

void Bullet::FixedUpdate() {
  if (auto* body = gameObject().getComponent<platform::Rigidbody2D>())
    body->addForce({static_cast<float>(bulletDirection) * 0.1f * static_cast<float>(bulletSpeed), 0},
                   platform::ForceMode2D::Impulse);
}

void Bullet::OnBecameInvisible() {
  world().destroy(gameObject());
}
