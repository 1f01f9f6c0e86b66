#pragma once
// Balls_check: watches the rack (the object whose children are the object balls). When the last one
// has been potted it waits a moment for the ball to drop, then asks for an interstitial and shows the
// completion pop-up; the table stays playable behind it.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class Balls_check : public platform::Behaviour {
  PLATFORM_COMPONENT(Balls_check)
 public:
  static constexpr double kDelaySeconds = 2.45;

  bool is_complete = false;
  platform::Ref<platform::GameObject> complete_popUp;

  void Update() override;
  void Delay();
};
