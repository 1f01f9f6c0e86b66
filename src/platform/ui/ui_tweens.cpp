#include "platform/ui/ui_tweens.h"

#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/world.h"

namespace platform::tweens {
namespace {
// A float of a component, from its value when the tween starts to `to`. The steps hold a Ref,
// never the component itself.
template <class C, class Get, class Set>
TweenHandle tweenFloat(C& target, float to, float duration, Get get, Set set) {
  const Ref<C> ref(target);
  return target.world().tweens().add(target, duration, [ref, to, get, set]() -> TweenSystem::Step {
    const C* c = ref.get();
    const float from = c ? get(*c) : to;
    return [ref, from, to, set](float t) {
      if (C* c = ref.get()) set(*c, from + (to - from) * t);
    };
  });
}
}  // namespace

TweenHandle colorTo(Graphic& graphic, Color to, float duration) {
  const Ref<Graphic> ref(graphic);
  return graphic.world().tweens().add(graphic, duration, [ref, to]() -> TweenSystem::Step {
    const Color from = ref ? ref->color : to;
    return [ref, from, to](float t) {
      if (Graphic* g = ref.get()) g->color = lerp(from, to, t);
    };
  });
}

TweenHandle fadeTo(Graphic& graphic, float alpha, float duration) {
  return tweenFloat(
      graphic, alpha, duration, [](const Graphic& g) { return g.color.a; },
      [](Graphic& g, float a) { g.color.a = a; });
}

TweenHandle fillAmountTo(Image& image, float amount, float duration) {
  return tweenFloat(
      image, amount, duration, [](const Image& i) { return i.fillAmount; },
      [](Image& i, float f) { i.fillAmount = f; });
}

TweenHandle valueTo(Slider& slider, float value, float duration) {
  return tweenFloat(
      slider, value, duration, [](const Slider& s) { return s.value(); },
      [](Slider& s, float v) { s.setValue(v); });
}

}  // namespace platform::tweens
