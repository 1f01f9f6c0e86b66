/*
 * Each function hands tweenValue a component, an end value, a duration and a getter and setter for
 * one public field; the tweening itself happens there.
 */
#include "platform/render_tweens.h"

#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/value_tween.h"

namespace platform::tweens {

TweenHandle colorTo(SpriteRenderer& sprite, Color to, float duration) {
  return tweenValue(
      sprite, to, duration, [](const SpriteRenderer& s) { return s.color; },
      [](SpriteRenderer& s, Color c) { s.color = c; });
}

// Writes alpha alone, so red, green and blue changed elsewhere meanwhile survive, whereas colorTo
// overwrites them.
TweenHandle fadeTo(SpriteRenderer& sprite, float alpha, float duration) {
  return tweenValue(
      sprite, alpha, duration, [](const SpriteRenderer& s) { return s.color.a; },
      [](SpriteRenderer& s, float a) { s.color.a = a; });
}

TweenHandle orthoSizeTo(Camera& camera, float size, float duration) {
  return tweenValue(
      camera, size, duration, [](const Camera& c) { return c.orthographicSize; },
      [](Camera& c, float size) { c.orthographicSize = size; });
}

}  // namespace platform::tweens
