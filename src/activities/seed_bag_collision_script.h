#pragma once
// SeedBagCollisionScript: on a seed bag (named "1" to "5" for the flower it grows). Carried against
// an unsown flower pot it leaves the finger, flies over the pot, tips out a seed (made from
// SeedTemplate at the bag's first child, then let fall), turns back and goes home to where it
// started; the watering can's animator comes on as a hint to water.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/routine.h"

class PlantPot;

class SeedBagCollisionScript : public platform::Behaviour {
  PLATFORM_COMPONENT(SeedBagCollisionScript)
 public:
  platform::Ref<platform::GameObject> WaterPot;  // the watering can

 private:
  platform::Ref<platform::GameObject> Seed;

 public:
  platform::Ref<platform::GameObject> SeedTemplate;  // has a 2D rigid body

  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  platform::Routine SeedInPot();

 private:
  platform::Routine sow(platform::Ref<PlantPot> pot);
  bool wired = true;
};
