#pragma once
// JuiceHandler: on a juice dispenser over the glass stand. A tap on it fills the empty glass on the
// stand with this dispenser's juice (the glass's child number `index`), one step of 0.01 every
// 0.1 s up to 0.22, with the stream and the running sound meanwhile. While it pours the glass
// cannot be taken and every dispenser of the counter is switched off, so no second one starts.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "world/tap_activity.h"

class JuiceHandler : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(JuiceHandler)
 public:
  static constexpr float kFull = 0.22f;
  static constexpr float kStep = 0.01f;

  std::vector<platform::Ref<platform::GameObject>> juices;  // every dispenser of the counter
  platform::Ref<platform::GameObject> placingObjectOfGlass;
  int index = 0;
  platform::AudioClipRef waterSound;
  platform::Ref<platform::GameObject> bar;  // kept with the scene

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;

  void StartPouring();
  platform::Routine PourJuice();

 private:
  void switchDispensers(bool on);
  void stream(bool on);

  platform::Ref<platform::GameObject> liquid;
  platform::Ref<platform::GameObject> glass_;
};
