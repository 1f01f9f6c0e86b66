#pragma once
// EnableDisableItems: freezes everything a child could touch in a room while a pop-up or panel
// covers it (DisableInteractiveItems) and brings it back (EnableInteractiveItems). Each list is
// switched through its own flag: tap objects through their 2D collider, draggable objects and
// characters through Interactable::isAllowToDrag, cupboards through their LockerObject, buttons
// through their interactable flag, some UI objects through their active flag; the room camera's
// camera (CameraController, or CameraController1 in rooms that pan both ways) is disabled too.
// Whatever was already off when the room was frozen stays off when it comes back.
//
// Freezes nest: every DisableInteractiveItems is a holder, and the room wakes only when the last
// holder lets go with EnableInteractiveItems (a prompt closed over a scene change in progress must
// not make the room being left live). The record of what was off is taken at the first freeze. A
// lift while nothing holds the room changes nothing, so an unmatched call cannot switch on what the
// room keeps off (the contents of a closed cupboard). Callers that may repeat a freeze keep track
// of whether they hold one.
//
// A tap object that switches its own collider on a timer (a dispenser's pause after a tap, the juice
// counter while one pours) goes through SwitchTapObject: while the room is frozen that changes what
// the lift brings back rather than the collider, so the timer neither wakes it under a pop-up nor
// leaves it dead after.
//
// The play world's draggable objects, cupboards and room cameras are its own types: it tells the
// suspension how to switch them through Hooks (world/suspension_hooks.cpp), so core knows none of
// them.
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

class EnableDisableItems : public platform::Behaviour {
  PLATFORM_COMPONENT(EnableDisableItems)
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

  // How one kind of object is switched: `on` is empty when the object has nothing of that kind.
  struct Switch {
    std::optional<bool> (*on)(platform::GameObject&) = nullptr;
    void (*set)(platform::GameObject&, bool) = nullptr;
  };
  // Filled once at start-up, before any scene is built; a hook left unset finds nothing to switch.
  struct Hooks {
    Switch draggable;  // dragObject and characterObject
    Switch locker;     // lockers
    // The room cameras, in the order they are held; each returns the scene's camera or null.
    std::vector<platform::Behaviour* (*)()> cameras;
  };
  static Hooks& hooks();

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

  bool isSuspended() const { return holders > 0; }
  // Whether the current room is held (a pop-up or a scene change); false where there is no room.
  static bool RoomSuspended() {
    const EnableDisableItems* room = instance.get();
    return room && room->isSuspended();
  }

  // Switches a tap object's collider, or, while the current room is frozen and lists the object,
  // only the state it comes back to.
  static void SwitchTapObject(platform::GameObject& object, bool on);

  static void ResetStatics();

 private:
  void setCameraControllerEnabled(bool enabled);

  int holders = 0;
};
