#pragma once
// Interactable: an object a child can carry around a room (every one lives on the physics layer
// "InteractableObject"). It remembers where it started and comes to rest when the finger lets go
// (InteractedWith): onto the nearest free point of an accepted placing area found at the object or
// straight below it, onto the ground, or back to where it started (ResetMe). Objects standing on the
// ground are drawn in depth order by their height on screen. Characters, garments and thread
// attachers derive from it and replace the drop.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"

class PlacingObjectData;

class Interactable : public platform::Behaviour {
  PLATFORM_COMPONENT(Interactable)
 public:
  using OnTocuhStart = platform::Event<>;
  using OnTocuhEnded = platform::Event<>;

  // The areas (their colliders) this object may be placed on; the index here is the area index.
  std::vector<platform::Ref<platform::Collider2D>> arrayOfAreasToCollideWith;
  bool isAllowToDrag = true;
  // A drop that finds nothing at the object looks straight down; when false it settles onto the ground.
  bool isCheckDownwards = true;
  // While carried, its animator plays its first clip.
  bool isAllowToChangeAnimation = true;
  std::shared_ptr<const platform::AnimationClip> animationToTrigger;
  bool isAllowToResetAnimationOnTouch = true;
  platform::AudioClipRef tappingSound;
  platform::AudioClipRef loopingSound;
  // The object's own placing sounds, used where the area has none.
  std::vector<platform::AudioClipRef> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  platform::Ref<platform::AudioSource> myAudioSource;
  platform::Vec3 originalScale{1, 1, 1};
  platform::Vec3 originalPosition{0, 0, 0};
  platform::Quat originalRotation = platform::kIdentityQuat;

 protected:
  platform::Ref<platform::Transform> initParent;
  int initSortingOrder = 0;
  bool initAllowToDrag = true;
  bool initIsOnGround = false;

 public:
  // A drop only looks for ground at the object itself.
  bool DetectOnlyGroundWithinSomething = false;
  // The downward look only tests for ground; without ground below the object goes back.
  bool DetectOnlyGroundWithinNothing = false;
  bool hasParticle = false;
  bool isOnGround = false;

 protected:
  std::string initSortingLayer = "Default";

 public:
  // The area object this object was last put into.
  platform::Ref<platform::GameObject> lastInteractedWithObject;

 private:
  float boundsArea = 0.25f;  // width of the first sprite; the drop looks within a quarter of it
  float screenHeightFromCenter = 0;

 public:
  OnTocuhStart OnTouchDown;
  OnTocuhEnded OnTouchEnded;

  // Seam: CharacterManager installs "carries a CharacterManager" here; unset, nothing is a character
  // to the depth sort.
  static inline bool (*isCharacterObject)(const platform::GameObject& object) = nullptr;

  void Awake() override;
  // The set-up before the first frame; subclasses with a set-up of their own call it first.
  void Start() override;
  void OnDestroy() override;

  // The drop, 0.05 s after a drag ends.
  virtual void InteractedWith();
  // Back to where the object started.
  void ResetMe();
  // Settles the object onto the ground below it (onGround: first onto ground found at the object).
  void DetectNearestGround(bool onGround);
  // Depth sort by height on screen: lower objects draw in front.
  void ChangeMySortingOrderAccordingToWorld();
  // Moves all of the object's drawing onto the layer, its lowest sprite at order l.
  void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
  int GetLowesetSortingOrder() const;
  int GetHighestSortingOrder() const;
  void PlayLoopSound();
  void StopLoopSound();
  void StartAction();
  void EndAction();

  // The picker tells where the object was picked up; a balloon that finds no place goes back there.
  void PickedUpAt(const platform::Vec3& position);
  // Handed out again (by a generator) from wherever it lies: what its last drop still had running
  // (a flight onto a point, shrinking in a bin, settling onto the ground) stops without finishing,
  // and it is scaled, turned and drawn as at its start.
  void AbandonDrop();

 protected:
  // Index of the point to use in the area at Index of arrayOfAreasToCollideWith, or -1.
  int FindNearestAvailableChildPointInArea(int Index);
  // The area's sounds (looped on its source, or once), else the object's own.
  void PlayARandomPlaceOrItemSound(const std::vector<platform::AudioClipRef>& PODSounds, bool isLoop,
                                   const platform::Ref<platform::AudioSource>& mySource);

 private:
  // Working state of the drop, never copied with the configuration.
  struct DropState {
    platform::Ref<Interactable> lockedCharacter;  // held still while this object flies into its hand
    bool redropping = false;                      // inside ResetMe's drop from a full start area
    platform::Vec3 pickUpPoint{0, 0, 0};  // world position at the last pick-up (start: where it stands)
    DropState() = default;
    DropState(const DropState&) {}
    DropState& operator=(const DropState&) { return *this; }
  };

  // Index of the collider in arrayOfAreasToCollideWith when it is an enabled area, else -1.
  int acceptedAreaIndex(const platform::Collider2D& collider) const;
  // atObject: found by the overlap at the object (else by the ray below it).
  bool placeIntoArea(platform::Collider2D& collider, int index, bool atObject);
  void dropBelow(platform::Vec2 from);
  void resetOntoStartArea(PlacingObjectData& area);
  // One of the clips (not empty), uniformly at random.
  const platform::AudioClipRef& randomClip(const std::vector<platform::AudioClipRef>& clips);
  void playOwnClip(const std::shared_ptr<const platform::AnimationClip>& clip);
  void lockCharacter(const PlacingObjectData& hand);
  void releaseCharacter();

  DropState drop_;
};
