#pragma once
// ItemMover: the room's item picker, on the main camera's object. It listens to MainScript's touch
// events: a finger going down picks the top-most object under it (highest sprite sorting order among
// the objects with a SortOrderScript) and either starts that object's tap activity (released when
// the finger lifts) or, for a draggable Interactable, starts dragging it. The dragged item follows
// the finger, kept within half the room's height of the camera and scaled by its height; 0.05 s
// after the finger lifts the item is dropped (Interactable::InteractedWith). While a drag is under
// way and during those 0.05 s new touches are ignored.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/transform.h"

class Interactable;

class ItemMover : public platform::Behaviour {
  PLATFORM_COMPONENT(ItemMover)
 public:
  static inline platform::Ref<ItemMover> instance;

  // Height scaling: scale minScaling at y = TopYLimit, maxScaling at y = TopYLimit + BottomYLimit.
  float TopYLimit = 0;
  float BottomYLimit = -2;
  float minScaling = 0.4f;
  float maxScaling = 1;
  platform::Ref<platform::Camera> myCamera;
  platform::Vec3 location{0, 0, 0};
  // The item being dragged; a component that takes a carried item over clears it (no drop follows).
  static inline platform::Ref<platform::GameObject> selectedItem;
  // World position of the dragged item when it was picked up.
  static inline platform::Vec3 previousPosition{0, 0, 0};
  bool stop = false;
  // The object whose tap activity must be released when the finger lifts.
  platform::Ref<platform::GameObject> tappedItem;
  platform::Vec3 offset{0, 0, 0};
  platform::Vec3 curScreenPoint{0, 0, 0};
  platform::Vec3 curPosition{0, 0, 0};
  float screenMaxHeight = 0;

  // Raised on every move of a dragged character (the character bar opens a gap under it); with no
  // subscriber a carried character only follows the finger.
  static inline platform::Event<> OnCharacterDragged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Re-entrant: a tap activity may pick up an object from inside its StartActivity.
  void OnTouchBegin(platform::Vec3 screenPosition);
  // What a finger at the world point would pick: the object with a SortOrderScript drawn highest
  // under it; null when there is none.
  platform::GameObject* TopmostAt(platform::Vec2 point);
  void OnTouchMoved();
  void OnTouchEnded();
  // The drop, 0.05 s after the finger lifts.
  platform::Routine X();
  void ChangeMyScaleAccordingToWorld(platform::Transform& t);

  static void ResetStatics();

 private:
  platform::Ref<platform::GameObject> releasedItem;  // the item whose finger lifted, awaiting its drop
  platform::Camera* camera() const;
  void startDrag(Interactable& item);
  float scaleAtHeight(float y) const;
};
