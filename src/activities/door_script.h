#pragma once
// DoorScript: a door that opens and closes when tapped. Opening it shows what stands behind it
// (nextButton), which can be tapped 0.5 s later, once the door has swung open; closing it makes
// that thing untappable again at once. The door's box collider follows its look: the open door's
// collider covers only the swung-open leaf, so the thing behind it can be reached.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class DoorScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(DoorScript)
 public:
  platform::Ref<platform::GameObject> doorOpen;
  platform::Ref<platform::GameObject> doorClose;
  platform::Ref<platform::GameObject> nextButton;
  platform::AudioClipRef openSound;
  platform::AudioClipRef closeSound;
  bool isLeftDoor = false;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
  void ActivateButton();

  bool opened() const { return isDoorOpened; }

 private:
  void setButtonCollider(bool on);

  bool isDoorOpened = false;
};
