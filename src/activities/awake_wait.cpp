/*
 * Waits that count down only while the room is not suspended. The condition given to waitUntil
 * charges the game time since its previous poll, and pauses the caller's tweens for the length of
 * a suspension.
 */
#include "activities/awake_wait.h"

#include <memory>

#include "core/enable_disable_items.h"
#include "platform/world.h"

namespace activities {

platform::WaitAwaiter awakeSeconds(platform::World& world, double seconds,
                                   std::vector<platform::TweenHandle> tweens,
                                   std::vector<platform::TweenHandle> alongside) {
  struct State {
    double left;
    double last;
    bool held = false;
    std::vector<platform::TweenHandle> tweens;
    std::vector<platform::TweenHandle> alongside;
  };
  auto state = std::make_shared<State>(
      State{seconds, world.time().time, false, std::move(tweens), std::move(alongside)});
  auto holdAll = [state](bool hold) {
    for (auto* list : {&state->tweens, &state->alongside})
      for (auto& t : *list) hold ? t.pause() : t.play();
  };
  platform::World* w = &world;
  return platform::waitUntil([state, w, holdAll] {
    const double now = w->time().time;
    const double passed = now - state->last;
    // Moved on even while suspended, so that time is dropped: with 2 s left, a 5 s suspension
    // still leaves 2 s.
    state->last = now;
    if (EnableDisableItems::RoomSuspended()) {
      if (!state->held) holdAll(true);
      state->held = true;
      return false;
    }
    if (state->held) holdAll(false);
    state->held = false;
    state->left -= passed;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    if (state->left > 1e-9) return false;
    // Only these end with the wait; the alongside tweens are paused and resumed with it but not
    // killed.
    for (auto& t : state->tweens) t.kill(true);
    return true;
  });
}

platform::WaitAwaiter awakeSeconds(platform::World& world, double seconds, platform::TweenHandle tween) {
  return awakeSeconds(world, seconds, std::vector<platform::TweenHandle>{tween});
}

}  // namespace activities
