#pragma once
// AnimationScript: on an animated vehicle such as a skateboard. While the ride's animation runs its
// events keep the rider (the one child of the skateboard's standing point) from being dragged off.
// The vehicle's own 2D collider is on exactly while this component is enabled.
#include "platform/behaviour.h"
#include "platform/game_object.h"

class AnimationScript : public platform::Behaviour {
  PLATFORM_COMPONENT(AnimationScript)
 public:
  // Its first child is the rider's standing point.
  platform::Ref<platform::GameObject> skateBoard;

  void OnEnable() override;
  void OnDisable() override;
  // Animation events: the ride starts (rider held) and ends (rider free again).
  void CheckCharacter();
  void CheckCharacter1();

 private:
  void setRiderDraggable(bool draggable);
  void setColliderEnabled(bool enabled);
};
