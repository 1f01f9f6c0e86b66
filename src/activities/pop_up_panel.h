#pragma once
// PopUpPanel: on a pop-up panel's root object. While the panel is shown the room under it is frozen
// (one EnableDisableItems hold, taken when the panel shows and given back when it hides, however it
// hides), and the device back key closes it with `closeSound`. The panel's own close button just
// hides the panel.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/object.h"

class EnableDisableItems;

class PopUpPanel : public platform::Behaviour {
  PLATFORM_COMPONENT(PopUpPanel)
 public:
  platform::AudioClipRef closeSound;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  platform::Ref<EnableDisableItems> held_;  // the suspension this panel holds, if any
};
