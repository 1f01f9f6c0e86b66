#pragma once
// The grill: chicken_burn on the grill's placing area (its children are the placing points) and
// box on each chicken piece. A piece laid on a point is held there while the flames burn: it looks
// cooked after 3 s and can be taken after 4 s. The grill then cooks nothing more until a chicken
// piece has been eaten (EatingHandler gives the piece its raw look back and frees its grill).
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/sprite.h"
#include "world/tap_activity.h"

class chicken_burn : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(chicken_burn)
 public:
  platform::Ref<platform::GameObject> indi;  // kept with the scene
  bool isPlaced = false;
  platform::Ref<platform::ParticleSystem> fire;
  platform::Sprite mySprite;  // the cooked look

  void Update() override;
  void MyFunc();
  void Delay();
  void stop();

  // The picker never starts the grill (it has no start priority); it only lets the camera go.
  void StartActivity() override {}
  void StopActivity() override;

 private:
  template <class F>
  void forEachPiece(F&& f);
};

class box : public platform::Behaviour {
  PLATFORM_COMPONENT(box)
 public:
  platform::Sprite mySprite;                     // the raw look
  platform::Ref<platform::GameObject> my_place;  // the grill
};
