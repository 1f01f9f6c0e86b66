#pragma once
// playerController: the space shooter's ship, on the scene object "Player" (a 2D rigid body and a
// trigger collider). While the action button is held it fires a bolt at once and then one every
// timeBetweenShots, and, while "Fire1" (the pointer) is held too, pushes itself up; otherwise the
// scene's physics (its gravity) moves it. Every trigger contact costs a life until none is left;
// the hit after that ends the game. Which colliders can touch it is the scene's layer table.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/particle_system.h"

class playerController : public platform::Behaviour {
  PLATFORM_COMPONENT(playerController)
 public:
  static constexpr const char* kScene = "Space Shooter";
  static constexpr int kSceneNumber = 7;
  static constexpr const char* kObjectName = "Player";

  platform::Ref<platform::GameObject> playerBullet;  // template of the ship's bolt
  bool playerIsImmortal = false;
  int playerLives = 3;
  bool isGameOver = false;
  bool isPressed = false;
  platform::Ref<platform::ParticleSystem> playerSmash;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  // The action button: true when pressed, false when released.
  void ButtonPressed(bool istouch);

  // Read by tests.
  float TimeBetweenShots() const { return timeBetweenShots; }

 private:
  float pushUpForce = 6;
  float playerBulletXOffset = 0.5f;
  float playerBulletYOffset = 0;
  float timeBetweenShots = 0.7f;
  float timestamp = 0;
};
