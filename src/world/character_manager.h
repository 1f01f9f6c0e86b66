#pragma once
// CharacterManager: a person of the room (tag "Character"). It waits in the character bar at a
// reduced scale or is out in the room, standing on the ground or sitting in a placing area. It
// carries placing areas of its own (two hands "handObject", an eye area and a head area) and can
// change dress and trousers. Its drop replaces Interactable's: a look at the character (radius 0.15)
// and then straight below it; a drop that finds no place sends it back to the bar when it was taken
// from there, else tries once more from where it was picked up.
//
// Structure the code relies on: children 2 and 3 are the emoji controls (scaled to 0 in the bar, 1
// in the room); descendants "LeftArm_3" and "RightArm_3" have the hand areas as first children; the
// eye and head areas each keep their placing point as first child, the held object on it.
#include <vector>

#include "platform/game_object.h"
#include "platform/transform.h"
#include "world/interactable.h"

class PlacingObjectData;

class CharacterManager : public Interactable {
  PLATFORM_COMPONENT(CharacterManager)
 public:
  platform::Ref<platform::GameObject> defaultDress;
  std::vector<platform::Ref<platform::GameObject>> arrayOfDress;
  std::vector<platform::Ref<platform::GameObject>> arrayOfPants;
  bool is_check = false;
  int currentDressNumber = 0;
  int currentPantNumber = 0;
  bool AutoGetParts = false;
  std::vector<platform::Ref<platform::Transform>> arrayOfHands{2};
  platform::Ref<platform::Transform> eye;
  platform::Ref<platform::Transform> head;
  // The mouth area under the head, where food and drinks are eaten; optional.
  platform::Ref<platform::Transform> mouth;
  std::vector<platform::Ref<PlacingObjectData>> arrayOfBodyParts;

 private:
  bool stopRecursion = false;
  bool stopAnimationEvent = false;

 public:
  bool isInCharacterBar = true;
  bool isMale = false;
  bool isFemale = false;

 private:
  float screenHeightFromCenter = 0;

 public:
  void Start() override;
  bool isCharacter() const override { return true; }

  void InteractedWith() override;
  void ResetMyCharacter();
  void ResetToCharacterBar();
  void GotoCharacterBar();
  void ChangeMyDressTo(int index);
  void ChangeMyPantTo(int index);
  void GetActiveDressNumber();
  void GetActivePantNumber();
  void ResetMyAnimatorEventValues();

  // Sends back every object resting in the hands, the eye, head and mouth areas (ResetMe).
  void ReleaseHeldObjects();
  // Shows (1) or hides (0) the emoji controls over the given time.
  void ScaleEmojiControls(float scale, float seconds);
  // The hands, the eye, head and mouth areas: out in the room they take things; in the bar they
  // are hidden, so nothing can be put on a character there.
  void ShowBodyAreas(bool shown);

 protected:
  // The character's rules for the drop's search: a look close around it (0.15) and below it;
  // landing at it sorts it among the characters, finding nothing sends it back.
  float dropRadius() const override { return 0.15f; }
  PassPlan planDropPass(DropPass pass, const std::vector<platform::Collider2D*>& found) override;
  DropMet dropMeets(DropPass pass, platform::Collider2D& c, std::size_t n, bool last) override;
  void dropOnGround(DropPass pass) override;
  void dropFoundNothing() override { ResetMyCharacter(); }

 private:
  // One accepted area: placed (true), or full (false: the walk goes on).
  bool placeInto(PlacingObjectData& area, int index, bool fromAbove);
  void sortAccordingToWorld();
  void intoBar(float scaleFactor);
};
