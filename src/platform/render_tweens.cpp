#include "platform/render_tweens.h"

#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace platform::tweens {
namespace {
// A value of a component, from what it is when the tween starts to `to`. The steps hold a Ref,
// never the component itself.
template <class C, class V, class Get, class Set>
TweenHandle tweenValue(C& target, V to, float duration, Get get, Set set) {
  const Ref<C> ref(target);
  return target.world().tweens().add(target, duration, [ref, to, get, set]() -> TweenSystem::Step {
    const C* c = ref.get();
    const V from = c ? get(*c) : to;
    return [ref, from, to, set](float t) {
      if (C* c = ref.get()) set(*c, from, to, t);
    };
  });
}
}  // namespace

TweenHandle colorTo(SpriteRenderer& sprite, Color to, float duration) {
  return tweenValue(
      sprite, to, duration, [](const SpriteRenderer& s) { return s.color; },
      [](SpriteRenderer& s, Color from, Color to, float t) { s.color = lerp(from, to, t); });
}

TweenHandle fadeTo(SpriteRenderer& sprite, float alpha, float duration) {
  return tweenValue(
      sprite, alpha, duration, [](const SpriteRenderer& s) { return s.color.a; },
      [](SpriteRenderer& s, float from, float to, float t) { s.color.a = from + (to - from) * t; });
}

TweenHandle orthoSizeTo(Camera& camera, float size, float duration) {
  return tweenValue(
      camera, size, duration, [](const Camera& c) { return c.orthographicSize; },
      [](Camera& c, float from, float to, float t) { c.orthographicSize = from + (to - from) * t; });
}

}  // namespace platform::tweens
