#pragma once
// Waits for the timed sequences of the garden, the aquarium and the pets that stand still with the
// room: game time counts only while the room's EnableDisableItems holds nothing, and while a
// pop-up holds the room the tweens the wait is given stand still too. Time scale 0 (the settings
// panel, the rate-us prompt) stops game time by itself.
//
//   platform::TweenHandle flight = platform::tweens::moveTo(t, place, 0.5f);
//   co_await activities::awakeSeconds(world(), 0.5, flight);
//
// When the wait ends its tweens are brought to their ends (a no-op for those already done), so the
// sequence goes on from exact end values whatever the frame lengths were; the `alongside` tweens
// (running on past the wait) are only held while the room is frozen.
#include <vector>

#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class World;
}

namespace activities {

platform::WaitAwaiter awakeSeconds(platform::World& world, double seconds,
                                   std::vector<platform::TweenHandle> tweens = {},
                                   std::vector<platform::TweenHandle> alongside = {});
// The wait for one tween (braced lists inside a coroutine trip GCC).
platform::WaitAwaiter awakeSeconds(platform::World& world, double seconds, platform::TweenHandle tween);

}  // namespace activities
