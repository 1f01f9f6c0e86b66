#pragma once
// EnableDisableItems: freezes everything a child could touch in a room while a pop-up or panel
// covers it (DisableInteractiveItems) and brings it back (EnableInteractiveItems). Each list is
// switched through its own flag: tap objects through their 2D collider, draggable objects and
// characters through Interactable::isAllowToDrag, cupboards through their LockerObject, buttons
// through their interactable flag, some UI objects through their active flag; the room camera's
// CameraController is disabled too. Whatever was already off when the room was frozen stays off
// when it comes back.
//
// A second freeze while frozen changes nothing (everything is off already, and the record of what
// was off before the first one is kept), and a lift while not frozen changes nothing either, so an
// unmatched call can neither leave the room dead nor switch on what the room keeps off (the
// contents of a closed cupboard).
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

class EnableDisableItems : public platform::Behaviour {
  PLATFORM_COMPONENT(EnableDisableItems)
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

  static inline platform::Ref<EnableDisableItems> instance;

  ObjectList tapObject;

 private:
  std::vector<int> tapObjectWhichAreFalse;

 public:
  ObjectList dragObject;

 private:
  std::vector<int> dragObjectWhichAreFalse;

 public:
  ObjectList characterObject;

 private:
  std::vector<int> characterObjectWhichAreFalse;

 public:
  ObjectList lockers;

 private:
  std::vector<int> lockersObjectWhichAreDisabled;

 public:
  ObjectList buttons;

 private:
  std::vector<int> buttonsWhichAreFalse;

 public:
  ObjectList uiImages;

 private:
  std::vector<int> uiImagesWhichAreFalse;

 public:
  bool hasCameraController = true;
  bool disableMutliTouch = true;

  void Awake() override;
  void Start() override;

  void DisableInteractiveItems();
  void EnableInteractiveItems();

  bool isSuspended() const { return suspended; }

  static void ResetStatics();

 private:
  void setCameraControllerEnabled(bool enabled);

  bool suspended = false;
};
