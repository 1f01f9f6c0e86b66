#pragma once
// PlacingObjectData: a placing area. Its object carries a 2D trigger collider; its placing points
// are transforms in order, each holding at most one object (a point is free exactly when it has no
// child). Objects placed here take the area's sorting order, or are depth-sorted like grounded
// objects (isToUseWorldSpace).
#include <memory>
#include <string>
#include <vector>

#include "core/names.h"
#include "platform/animation_clip.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

class PlacingObjectData : public platform::Behaviour {
  PLATFORM_COMPONENT(PlacingObjectData)
 public:
  using ObjectPlacedTo = platform::Event<platform::Transform&>;

  bool isTouchedObjectReset = false;
  bool sortObjectAccordingToPlace = false;
  bool isToUseWorldSpace = false;
  bool isManualMode = false;
  // The furniture sprite the area belongs to: placed objects draw just above it.
  platform::Ref<platform::SpriteRenderer> objectForReference_SP;
  int sortingOrderOfPlacingObject = 0;
  // Areas on a character (hands, eyes, head): the character that owns them.
  platform::Ref<platform::GameObject> character;
  std::string sortingLayerNameOfPlacingObject = sorting_layers::Default;
  bool isAutoGet = false;
  std::vector<platform::Ref<platform::Transform>> arrayOfPoints;
  std::shared_ptr<const platform::AnimationClip> clipToPlay;
  std::vector<platform::AudioClipRef> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  // Raised when an object has finished moving onto one of the points.
  ObjectPlacedTo OnObjectPlaced;
  platform::Ref<platform::AudioSource> myAudioSource;
  platform::Ref<platform::Collider2D> myCollider2D;

  // Read-only properties; unless isManualMode, reading follows the reference sprite first.
  int getSortingOrderToPlace();
  const std::string& getSortingLayerNameToPlace();
  // The layer an object that has come to rest here draws in: "Default", but on a character (worn or
  // held) the layer of the body part it rests on, so that it draws in front of its wearer wherever
  // the wearer stands.
  std::string restingLayer();

  void OnEnable() override;
  void Start() override;

  void PlayObjectPlacedEvent(platform::Transform& point);
  // Re-numbers the sprites of the objects in this area so that lower objects draw in front.
  void SortItemsAccordingToPlacingObject();
  void StopLoopSound();
};
