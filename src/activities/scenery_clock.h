#pragma once
// SceneryClock: the time the outdoor scenery (day and night, clouds, cars) lives by. It is game time
// (so it stands still at time scale 0, under the settings panel) that also stands still while a
// pop-up freezes the room (EnableDisableItems held), so nothing drifts on behind an open panel. The
// owning behaviour ticks it once at the top of its Update; its waits are for the behaviour's own
// timed sequences, which the world resumes after Update.
#include "platform/routine.h"

namespace platform {
class World;
}

class SceneryClock {
 public:
  struct Tick {
    float delta = 0;       // scenery seconds of this frame (0 while frozen)
    bool frozen = false;   // the room is frozen now
    bool changed = false;  // it froze or woke since the last tick
  };
  Tick tick(const platform::World& world);

  double now() const { return now_; }
  bool frozen() const { return frozen_; }
  // Resumes once `seconds` of scenery time have gone by from now.
  platform::WaitAwaiter wait(double seconds) const;

 private:
  double now_ = 0;
  bool frozen_ = false;
};

// Sets `flag` after `seconds` of the clock's time (a stream's pause before its next spawn). Both
// must outlive the sequence: they belong to the behaviour that runs it.
platform::Routine raiseAfter(const SceneryClock& clock, double seconds, bool& flag);
