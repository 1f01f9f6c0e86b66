#pragma once
// ClosetScript: a wardrobe whose door opens and closes with each tap (through its ClosetTapScript).
// The scene decides which door look shows first; the wardrobe counts as closed at the start.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

class ClosetScript : public platform::Behaviour {
  PLATFORM_COMPONENT(ClosetScript)
 public:
  platform::Ref<platform::GameObject> openDoor;
  platform::Ref<platform::GameObject> closeDoor;
  // Something kept in the wardrobe.
  platform::Ref<platform::GameObject> dressUpObject;
  platform::AudioClipRef openClosetSound;
  platform::AudioClipRef closeClosetSound;

  void ClosetState();

 private:
  bool isOpen = false;
};
