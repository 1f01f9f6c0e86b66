#pragma once
// alienController: an alien of the space shooter (a template with a 2D rigid body, a collider that
// reports trigger contacts and a sprite). It starts somewhere right of the view with its collider
// off, drifts left ever faster, and once a camera sees it, it can be hit and fires bursts of
// bulletsPerSeries shots. Any trigger contact scores a point on the main camera's GUI, flashes it
// cyan and destroys it 0.1 s later; it also goes when no camera sees it any more.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/particle_system.h"

class alienController : public platform::Behaviour {
  PLATFORM_COMPONENT(alienController)
 public:
  static constexpr float kMinStartX = 2.45f, kMaxStartX = 4;
  static constexpr float kMinStartY = -1.7f, kMaxStartY = 0.44f;
  static constexpr double kDestroyDelay = 0.1;

  float enemySpeed = 0.1f;
  platform::Ref<platform::GameObject> alienBullet;  // without one the alien never fires
  platform::Ref<platform::ParticleSystem> enemySmash;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  // Read by tests.
  bool CanShoot() const { return canShoot; }
  float TimeBetweenShotsSeries() const { return timeBetweenShotsSeries; }

 private:
  void SetCollider(bool enabled);

  float timeLastShot = 0;
  float alienBulletXOffset = -0.1f;
  float alienBulletYOffset = -0.02f;
  float timeBetweenBullets = 0.5f;
  int bulletCounter = 0;
  int bulletsPerSeries = 3;
  float timeBetweenShotsSeries = 0;
  float timingShotSeries = 0;
  bool canShoot = false;
};
