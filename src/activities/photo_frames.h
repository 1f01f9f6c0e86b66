#pragma once
// Photos: a photo frame (PhotoPickerBtn) and a camera (Photo_Click). The object's children say which
// picture is current (the first child active in the hierarchy); `pics` holds one picture per child,
// by the same index. A tap on a frame shows the current child's picture and leaves the others as
// they are; a tap on the camera flashes and shows only the current child's picture. Neither holds
// the camera on the tap; both let it go when the finger lifts.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "world/tap_activity.h"

// The index of the first child of `o` active in the hierarchy, or `fallback` when none is.
int FirstActiveChild(const platform::GameObject& o, int fallback);

class PhotoPickerBtn : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(PhotoPickerBtn)
 public:
  std::vector<platform::Ref<platform::GameObject>> pics;
  int active_index = 0;
  platform::AudioClipRef clickSound;  // the tap's sound

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
};

class Photo_Click : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(Photo_Click)
 public:
  std::vector<platform::Ref<platform::GameObject>> pics;
  int active_index = 0;
  platform::Ref<platform::ParticleSystem> flash;
  platform::AudioClipRef clickSound;  // the shutter

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
};
