#pragma once
// aquarium_handler: on the lawn's fish tank. The fish bag (tag "fish_bag") carried against it is
// tipped over the tank: its contents (the bag's first child, the fish in their water) drop in and
// vanish, and the bag goes home to a fixed place of the lawn with its contents back inside at scale
// 0 (pour_and_return). The tank takes one bag per visit: its collider goes off.
#include "platform/behaviour.h"
#include "platform/game_object.h"

class aquarium_handler : public platform::Behaviour {
  PLATFORM_COMPONENT(aquarium_handler)
 public:
  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

  void PutSeed(platform::GameObject& tmp);
};
