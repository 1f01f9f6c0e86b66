#pragma once
// BallMiniGame: a ball that jumps once, in place, when its StartActivity is called. The item
// picker never starts it; a control of the room does (the gaming room's kicker calls it from its
// clip). It cannot jump again until it has landed.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "world/tap_activity.h"

class BallMiniGame : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(BallMiniGame)
 public:
  static constexpr float kJumpHeight = 2;
  static constexpr float kJumpTime = 1;

  platform::AudioClipRef ballSound;

  void StartActivity() override;
  void StopActivity() override;

  bool inAir() const { return inAir_; }

 private:
  void setLive(bool on);

  bool inAir_ = false;
};
