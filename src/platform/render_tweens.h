#pragma once
// Render tweens: a sprite's colour (alpha included) or alpha alone, and a camera's orthographic size.
// Each tween targets the component itself, so pausing or killing that component's tweens stops it,
// and it dies silently with the component. Start values are read when the tween starts.
#include "platform/math.h"
#include "platform/tween.h"

namespace platform {
class SpriteRenderer;
class Camera;
}  // namespace platform

namespace platform::tweens {

TweenHandle colorTo(SpriteRenderer& sprite, Color to, float duration);
TweenHandle fadeTo(SpriteRenderer& sprite, float alpha, float duration);
TweenHandle orthoSizeTo(Camera& camera, float size, float duration);

}  // namespace platform::tweens
