#pragma once
// GoToNewSceneScript: a door (or anything with a 2D collider) that a tap takes to another scene
// through the loading screen. The item picker starts it; there is nothing to do when the finger
// lifts. A second tap while leaving starts a second sequence; the first load ends both.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "world/tap_activity.h"

class GoToNewSceneScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(GoToNewSceneScript)
 public:
  int sceneNumber = 0;
  platform::AudioClipRef sceneChangeSound;
  // Not played: the sound manager's own click is.
  platform::AudioClipRef buttonClickSound;

  void StartActivity() override;

 private:
  platform::Routine ChangeScene();
};
