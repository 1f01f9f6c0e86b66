#pragma once
// book_open: a book in the room that opens its panel when tapped. The camera is held from the tap
// until the finger lifts.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class book_open : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(book_open)
 public:
  platform::Ref<platform::GameObject> book_panel;
  platform::AudioClipRef clickSound;  // the book opening

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
};
