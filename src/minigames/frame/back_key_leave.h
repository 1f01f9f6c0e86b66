#pragma once
// MiniGameBackKey: the device back key always leaves a mini-game by the game's own way out, whatever
// is on the screen (a pop-up still growing, or one whose buttons are not live). It leaves once.
#include "minigames/frame/scene_leave.h"
#include "platform/behaviour.h"

class MiniGameBackKey : public platform::Behaviour {
  PLATFORM_COMPONENT(MiniGameBackKey)
 public:
  SceneLeave leave{};

  void Update() override;

 private:
  bool leaving_ = false;
};
