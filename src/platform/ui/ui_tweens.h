#pragma once
// UI tweens: colour and alpha of images and texts (any Graphic), fill amount of images, slider
// values. Each tween targets the component itself, so pausing or killing that component's tweens
// stops it, and it dies silently with the component. Start values are read when the tween starts.
// A slider tween sets the value through setValue, so onValueChanged runs on every step.
#include "platform/math.h"
#include "platform/tween.h"

namespace platform {
class Graphic;
class Image;
class Slider;
}  // namespace platform

namespace platform::tweens {

TweenHandle colorTo(Graphic& graphic, Color to, float duration);
TweenHandle fadeTo(Graphic& graphic, float alpha, float duration);
TweenHandle fillAmountTo(Image& image, float amount, float duration);
TweenHandle valueTo(Slider& slider, float value, float duration);

}  // namespace platform::tweens
