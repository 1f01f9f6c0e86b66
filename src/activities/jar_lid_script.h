#pragma once
// JarLidScript: on the lid's placing area on top of the coin jar. The coins start locked in their
// slots; when the lid is put back on its area it locks them again and closes the jar's mouth.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace platform {
class Transform;
}

class JarLidScript : public platform::Behaviour {
  PLATFORM_COMPONENT(JarLidScript)
 public:
  platform::Ref<platform::GameObject> coinBox;       // the jar's coin slots
  platform::Ref<platform::GameObject> coinCollider;  // the jar's mouth
  platform::AudioClipRef lidOnSound;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The area's placing event: the lid is the point's first child.
  void OnObjectPlaced(platform::Transform& pointObject);
};
