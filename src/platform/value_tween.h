#pragma once
// Tween of one value of a component: read with `get` when the tween starts, interpolated to `to`
// and written with `set(component, value)` on every step. The component is the tween's target, so
// pausing or killing its tweens stops this one, and it dies silently with the component; the steps
// hold a Ref, never the component itself.
#include "platform/math.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace platform {

inline float interpolate(float from, float to, float t) {
  return from + (to - from) * t;
}
inline Color interpolate(const Color& from, const Color& to, float t) {
  return lerp(from, to, t);
}

template <class C, class V, class Get, class Set>
TweenHandle tweenValue(C& target, V to, float duration, Get get, Set set) {
  const Ref<C> ref(target);
  return target.world().tweens().add(target, duration, [ref, to, get, set]() -> TweenSystem::Step {
    const C* c = ref.get();
    const V from = c ? get(*c) : to;
    return [ref, from, to, set](float t) {
      if (C* c = ref.get()) set(*c, interpolate(from, to, t));
    };
  });
}

}  // namespace platform
