#pragma once
// MiniGameBackKey: the device back key always leaves a mini-game by the game's own way out, whatever
// is on the screen (a pop-up still growing, or one whose buttons are not live). Once the scene is
// being left, by it or by a button, it does nothing.
#include <functional>

#include "minigames/frame/scene_leave.h"
#include "platform/behaviour.h"

class MiniGameBackKey : public platform::Behaviour {
  PLATFORM_COMPONENT(MiniGameBackKey)
 public:
  SceneLeave leave{};
  // A game whose way out stops its play first (its clock, its birds) gives it here; it must start a
  // leave. When set, it is used in place of `leave`.
  std::function<void()> leaveBy{};

  void Update() override;
};
