#pragma once
// Interactable: an object a child can carry around a room (every one lives on the physics layer
// "InteractableObject"). It remembers where it started and comes to rest when the finger lets go
// (InteractedWith): onto the nearest free point of an accepted placing area found at the object or
// straight below it, onto the ground, or back to where it started (ResetMe). Objects standing on the
// ground are drawn in depth order by their height on screen. Characters, garments and thread
// attachers derive from it and replace the drop.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/names.h"
#include "platform/animation_clip.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "platform/tween.h"

class PlacingObjectData;

class Interactable : public platform::Behaviour {
  PLATFORM_COMPONENT(Interactable)
 public:
  using OnTocuhStart = platform::Event<>;
  using OnTocuhEnded = platform::Event<>;

  // The areas (their colliders) this object may be placed on; the index here is the area index.
  std::vector<platform::Ref<platform::Collider2D>> arrayOfAreasToCollideWith;
  bool isAllowToDrag = true;
  // False for a thing whose state belongs to an activity that starts it afresh with each visit (the
  // coin jar's lid and coins): the room's memory leaves it where its room builds it.
  bool rememberedByTheRoom = true;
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
  std::string initSortingLayer = sorting_layers::Default;

 public:
  // The area object this object was last put into.
  platform::Ref<platform::GameObject> lastInteractedWithObject;

 private:
  float boundsArea = 0.25f;  // width of the first sprite; the drop looks within a quarter of it
  float screenHeightFromCenter = 0;

 public:
  OnTocuhStart OnTouchDown;
  OnTocuhEnded OnTouchEnded;

  // A character (CharacterManager) stacks in front of characters it stands against and lands
  // without the floor's knock.
  virtual bool isCharacter() const { return false; }

  void Awake() override;
  // The set-up before the first frame; subclasses with a set-up of their own call it first.
  void Start() override;
  void OnDestroy() override;

  // The drop, 0.05 s after a drag ends: the search below, read by this kind of thing's rules.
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
  // The two passes of a drop: the colliders at the object (a circle around it, in query order),
  // then those straight below it (a ray down, nearest first).
  enum class DropPass { AtObject, Below };
  // What one collider means to the drop: nothing (the walk goes on), ground (remembered for after
  // the walk), or the end of the drop (placed, or sent somewhere).
  enum class DropMet { Nothing, Ground, Ended };
  // Before a pass: walk its colliders, skip the pass, or the pass alone has decided the drop.
  enum class PassPlan { Walk, Skip, Decided };

  // The search every drop makes. Each pass walks its colliders through dropMeets; a walk that met
  // ground (the object now stands on it) but ended nothing lands the object (dropOnGround); a drop
  // that found neither place nor ground ends with dropFoundNothing. The overrides below are the
  // rules of one kind of thing; Interactable's own are those of a plain object.
  void SearchDrop();
  virtual float dropRadius() const { return boundsArea * 0.25f; }
  // A plain object looks at the characters' mouths it may go to first (see the .cpp).
  virtual void orderDropCandidates(DropPass pass, std::vector<platform::Collider2D*>& found) const;
  virtual PassPlan planDropPass(DropPass pass, const std::vector<platform::Collider2D*>& found);
  // n: the collider's place in its pass; last: it is the pass's last.
  virtual DropMet dropMeets(DropPass pass, platform::Collider2D& collider, std::size_t n, bool last);
  virtual void dropOnGround(DropPass pass);
  virtual void dropFoundNothing() { ResetMe(); }

  // The indices in arrayOfAreasToCollideWith that name the collider, in order.
  std::vector<int> areaEntries(const platform::Collider2D& collider) const;
  // "Object is dragged inside an area" at the object, "We raycasted and get an area with points or
  // nor.." below it.
  static void logAreaFound(DropPass pass);
  // The placing step onto a point: the object becomes the point's child (world position kept) at
  // its original scale and flies onto it in 0.25 s; on landing the area raises its placed event and
  // then `landed` runs, given the area unless it is gone.
  using Landed = std::function<void(Interactable&, PlacingObjectData*)>;
  platform::TweenHandle flyOntoPoint(PlacingObjectData& area, platform::Transform& point, Landed landed = {});
  // Into an area without points: the area's child (world position kept) at the original scale.
  void putIntoArea(PlacingObjectData& area);
  // Found below: into the area, then sliding onto the area's height in 0.5 s.
  platform::TweenHandle slideIntoArea(PlacingObjectData& area);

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
  bool placeIntoArea(platform::Collider2D& collider, int index, DropPass pass);
  // Takes the area's sorting order on the layer, or depth-sorts where the area says so.
  void sortIntoArea(PlacingObjectData& data, const std::string& layer);
  void resetOntoStartArea(PlacingObjectData& area);
  // One of the clips (not empty), uniformly at random.
  const platform::AudioClipRef& randomClip(const std::vector<platform::AudioClipRef>& clips);
  void playOwnClip(const std::shared_ptr<const platform::AnimationClip>& clip);
  void lockCharacter(const PlacingObjectData& hand);
  void releaseCharacter();

  DropState drop_;
};
