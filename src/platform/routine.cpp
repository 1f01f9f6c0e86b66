/*
 * Turns a relative wait into a deadline on the current world's clock: 2 seconds awaited at time 10
 * gives 12. Without a world, clocks and frame count as 0.
 */
#include "platform/routine.h"

#include "platform/world.h"

namespace platform {

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  WaitState& w = h.promise().wait;
  const World* world = World::current();
  const Time* t = world ? &world->time() : nullptr;
  w.kind = kind;
  w.predicate = predicate;
  w.afterFrame = t ? t->frameCount : 0;
  if (kind == WaitKind::GameSeconds) w.until = (t ? t->time : 0) + seconds;
  if (kind == WaitKind::RealSeconds) w.until = (t ? t->unscaledTime : 0) + seconds;
}

}  // namespace platform
