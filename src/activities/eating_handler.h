#pragma once
// EatingHandler: on a character's mouth area (beside its PlacingObjectData). A food placed on the
// mouth shrinks away with the eating sound while the mouth shows its eating look, then goes back to
// where it came from. A full vessel (tag "liquid") is drunk empty the same way, with the drinking
// sound; an empty one is refused and settles onto the ground below, and the mouth closes again.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/transform.h"

class Interactable;

class EatingHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(EatingHandler)
 public:
  platform::Ref<platform::GameObject> mouthNotEating;
  platform::Ref<platform::GameObject> mouthEating;
  platform::AudioClipRef eatingSound;
  platform::AudioClipRef drinkingSound;  // played when a full vessel is drunk

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnObjectPlaced(platform::Transform& pointObject);

 private:
  void showEating(bool eating);
  // Empties a full vessel's drink sprites; false when it was empty.
  static bool drink(platform::GameObject& vessel);
  // The food is back where it came from; when that is not a placing place it lies loose in the room.
  static void backFromTheMouth(Interactable& food);
};
