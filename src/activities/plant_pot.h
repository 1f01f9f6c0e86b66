#pragma once
// PlantPot: on a flower pot (tag "flowerPot"). Its children 0 to 4 are the five flowers, hidden at
// scale 0; a seed bag sows the pot (SeedBagCollisionScript), the watering can waters it (WaterPot)
// and then ShowFlower grows the flower the bag's name picks: "1" the first, ... "5" the fifth. A
// pot is sown and watered once per visit.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/routine.h"

class PlantPot : public platform::Behaviour {
  PLATFORM_COMPONENT(PlantPot)
 public:
  static constexpr int kFlowers = 5;

  platform::Ref<platform::ParticleSystem> EndPS;  // sparkle at the grown flower
  bool isSeedIn = false;
  bool isWaterIn = false;
  platform::Ref<platform::GameObject> seedBag;  // the bag that sowed it

  void Start() override;
  void ShowFlower();

  // The flower a seed bag of that name grows (child index), or -1.
  static int FlowerOf(const std::string& seedBagName);

 private:
  platform::Routine grow(platform::GameObject& flower);
};
