#pragma once
// Bullet: a bolt of the space shooter, the ship's or an alien's (a template with a 2D rigid body).
// Every physics step it gets a push along its direction, so it keeps speeding up; it has no
// contacts of its own and goes when no camera sees it any more.
#include "platform/behaviour.h"

class Bullet : public platform::Behaviour {
  PLATFORM_COMPONENT(Bullet)
 public:
  int bulletSpeed = 30;
  int bulletDirection = 1;  // 1 flies right, -1 left

  void FixedUpdate() override;
  void OnBecameInvisible() override;
};
