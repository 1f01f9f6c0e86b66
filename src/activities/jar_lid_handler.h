#pragma once
// JarLidHandler: watches a one-object slot (its object's first child) and keeps a placing object
// unlocked while the slot is empty and locked while it holds its one object: the placing object's
// collider on or off, and every active Interactable under it free to carry or not. On the coin
// jar the slot is the lid's placing point and the placing object the jar's mouth with its coins.
// It stores the state under its object's name every frame; a room whose scene-name key is 1
// starts from the stored state, any other room starts locked. It rests while the game is paused
// and while a pop-up holds the room, whose freeze it must not undo.
#include "platform/behaviour.h"
#include "platform/game_object.h"

class JarLidHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(JarLidHandler)
 public:
  platform::Ref<platform::GameObject> itemPlacingObject;

  void Start() override;
  void Update() override;

 private:
  void setUnlocked(bool unlocked);
};
