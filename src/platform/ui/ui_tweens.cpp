/*
 * Each tween is a getter and a setter handed to tweenValue. The lambdas capture nothing and take
 * the component as a parameter, so no tween carries a pointer of its own to a component that may
 * be gone.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/value_tween.h"

namespace platform::tweens {

TweenHandle colorTo(Graphic& graphic, Color to, float duration) {
  return tweenValue(
      graphic, to, duration, [](const Graphic& g) { return g.color; },
      [](Graphic& g, Color c) { g.color = c; });
}

// Only the alpha channel is read and written, so red, green and blue changes made during the fade
// survive.
TweenHandle fadeTo(Graphic& graphic, float alpha, float duration) {
  return tweenValue(
      graphic, alpha, duration, [](const Graphic& g) { return g.color.a; },
      [](Graphic& g, float a) { g.color.a = a; });
}

TweenHandle fillAmountTo(Image& image, float amount, float duration) {
  return tweenValue(
      image, amount, duration, [](const Image& i) { return i.fillAmount; },
      [](Image& i, float f) { i.fillAmount = f; });
}

TweenHandle valueTo(Slider& slider, float value, float duration) {
  return tweenValue(
      slider, value, duration, [](const Slider& s) { return s.value(); },
      [](Slider& s, float v) { s.setValue(v); });
}

}  // namespace platform::tweens
