#pragma once
// ObjectGenerator: a dispenser (a fruit bowl, a cookie jar, a coffee machine) that hands out
// objects already lying hidden in the scene, one per tap: at instantiationPoint, or, with
// isObjectPickWhenClick, straight into the finger, which then drags it with the same touch. With
// isGenerateInfinite it starts again at the first object after the last (pulling it from wherever
// it lies); without, it then hands out its own children from index 1 on, keeping child 0.
// After each tap its collider is off for 0.5 s, so a quick second tap does nothing.
//
// Generators under an object named "AllFoods" form a menu: taking one food switches off every
// generator of the menu (they stay off) and brings up the menu's other pieces.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/transform.h"
#include "world/tap_activity.h"

class ItemMover;

class ObjectGenerator : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(ObjectGenerator)
 public:
  // Each carries an Interactable.
  std::vector<platform::Ref<platform::GameObject>> arrayOfObjectsHolding;
  bool isObjectToHideAutoAtStart = false;
  int currentIndexToActive = 0;
  platform::Ref<platform::Transform> instantiationPoint;
  bool isGenerateInfinite = true;
  bool isObjectPickWhenClick = false;
  platform::AudioClipRef tappingSound;
  platform::Ref<platform::ParticleSystem> PS;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

  void ResetObject();

 private:
  void issueOwnChild();
  void issue(platform::GameObject& object);
  void drawOnTopAt(platform::GameObject& object, ItemMover& mover);
  void closeFoodMenu(platform::Transform& menu);
  platform::Vec3 issuePoint() const;
  void setOwnColliderEnabled(bool enabled);
};
