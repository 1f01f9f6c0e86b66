#pragma once
// cat_food: on the cat's bowl. The bag of cat food (tag "cat_food") carried against it is tipped
// over the bowl: the food (the bag's first child) drops into the bowl and stays there, and the
// bag goes home to a fixed place of the lawn (pour_and_return). The bowl is filled once per visit:
// its collider goes off.
#include "platform/behaviour.h"
#include "platform/game_object.h"

class cat_food : public platform::Behaviour {
  PLATFORM_COMPONENT(cat_food)
 public:
  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

  void PutSeed(platform::GameObject& tmp);
};
