#pragma once
// LockerObject: a piece of furniture with a door (a cupboard, a fridge, a drawer). A tap opens or
// closes it. While it is closed the placing areas inside it take nothing and what lies in them
// cannot be dragged out; after opening, the contents become draggable 0.1 s later, so the tap that
// opened the door never drags something out with it.
//
// The look is either the cupboard's own sprite (swapped between the two images; the open door
// draws one sorting step above the closed one) or, without a sprite renderer, two objects of which
// one is shown. The box collider takes the shape of the open or the closed cupboard.
#include <optional>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite.h"
#include "world/tap_activity.h"

enum class lockerState { open = 0, close = 1 };

class LockerObject : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(LockerObject)
 private:
  lockerState currentState = lockerState::close;

 public:
  // The colliders of the placing areas inside; each carries a PlacingObjectData.
  std::vector<platform::Ref<platform::Collider2D>> arrayOfAreaUnderConsidration;
  // Also hide the areas (and so their contents) while closed.
  bool isToHideAlsoWhenClosed = false;
  platform::Sprite openStateImage;
  platform::Sprite closeStateImage;
  // The two looks of a cupboard without a sprite renderer of its own.
  platform::Ref<platform::GameObject> openStateObject;
  platform::Ref<platform::GameObject> closeStateObject;
  platform::Vec2 openOffset{0, 0};
  platform::Vec2 openSize{1, 1};
  platform::Vec2 closeOffset{0, 0};
  platform::Vec2 closeSize{1, 1};
  platform::AudioClipRef openingSound;
  platform::AudioClipRef closingSound;

  // The door state; setting it opens or closes the cupboard without a sound.
  lockerState CurrentState() const { return currentState; }
  void CurrentState(lockerState value);

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

  void OpenTheLocker();
  void CloseTheLocker();
  void LockObjects();
  void ActivateButtons();

 private:
  void UnlockObjects();
  // The look and collider shape of one door state; the sprite order steps only when the look changes.
  void showDoor(lockerState state);
  void setContentsDraggable(bool draggable);
  void landFlights(platform::GameObject& area);

  std::optional<lockerState> shownState;
};
