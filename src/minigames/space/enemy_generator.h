#pragma once
// enemyGenerator: brings the space shooter's aliens in, one from its `alien` template (at the
// template's own place; the alien moves itself into line) every timeBetweenEnemies seconds, the
// first once the application has run secondsBeforeFirstEnemyAppears seconds of real time.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class enemyGenerator : public platform::Behaviour {
  PLATFORM_COMPONENT(enemyGenerator)
 public:
  platform::Ref<platform::GameObject> alien;

  void Start() override;
  void FixedUpdate() override;

 private:
  float timeBetweenEnemies = 2;
  int secondsBeforeFirstEnemyAppears = 1;
  float timeLastAlien = 0;
};
