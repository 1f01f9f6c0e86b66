#pragma once
// LidHandler: on the coin jar's lid (also an Interactable). A tap lifts the closed lid off in three
// moves of gameSpeed each (up 0.1, left 0.8, down 2), after which the lid lies beside the jar, the
// coins may be taken out and the jar's mouth takes coins in. A tap on a lid that is already off only
// holds the camera. The lid is built on its jar, so a room that is loaded again starts with its lid
// on whatever the last visit left.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class LidHandler : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(LidHandler)
 public:
  platform::Ref<platform::GameObject> coinObject;    // the jar's coin slots
  platform::Ref<platform::GameObject> colliderArea;  // the jar's mouth, opened once the lid is off
  platform::AudioClipRef lidSound;

  void Awake() override;
  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

 private:
  void liftedOff();
};
