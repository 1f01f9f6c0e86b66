/*
 * Builds each tween as two nested lambdas handed to the tween system: the outer one runs once at
 * the start, reads the start value and returns the inner one, which writes the value for a given
 * progress. The templates hold this pattern and take a getter and a setter, so the public
 * functions only choose property, space and axis; jumpTo builds its own pair. End values are
 * captured when the function is called.
 */
#include "platform/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/world.h"

namespace platform::tweens {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The steps below hold the transform by reference: the tween system never steps a tween whose
// target is gone, and the transform is the target of each of them.

TweenHandle tween(Transform& t, float duration, TweenSystem::Begin begin) {
  return t.world().tweens().add(t, duration, std::move(begin));
}

template <class Get, class Set>
TweenHandle vectorTween(Transform& t, Vec3 end, float duration, Get get, Set set) {
  // The whole vector is overwritten on each step, so other writes to the same property last only
  // until the next one. A p outside 0..1 would extrapolate.
  return tween(t, duration, [&t, end, get, set]() -> TweenSystem::Step {
    const Vec3 start = get(t);
    return [&t, start, end, set](float p) { set(t, glm::mix(start, end, p)); };
  });
}

template <class Get, class Set>
TweenHandle axisTween(Transform& t, int axis, float end, float duration, Get get, Set set) {
  return tween(t, duration, [&t, axis, end, get, set]() -> TweenSystem::Step {
    const float start = get(t)[axis];
    return [&t, axis, start, end, get, set](float p) {
      // Read afresh on each step so that only one component is replaced: an x and a y tween can
      // then run together, which a vector captured at the start would undo.
      Vec3 v = get(t);
      v[axis] = glm::mix(start, end, p);
      set(t, v);
    };
  });
}

float shortestTurn(float degrees) {
  // fmod keeps the sign of its input, so d lies between -360 and 360 until the folds bring it into
  // -180..180: 350 becomes -10, -270 becomes 90, and 180 stays 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

template <class Get, class Set>
TweenHandle rotationTween(Transform& t, Vec3 end, float duration, Get get, Set set) {
  return tween(t, duration, [&t, end, get, set]() -> TweenSystem::Step {
    // Start from the angle equivalent to the current one that lies the short way from the end, so
    // the final step sets exactly `end`.
    const Vec3 now = get(t);
    Vec3 start;
    // From 350 to 10 the difference is -340, which shortens to 20, so the axis runs from -10 to
    // 10. An end exactly 360 away gives start equal to end, so that axis does not turn.
    for (int i = 0; i < 3; ++i) start[i] = end[i] - shortestTurn(end[i] - now[i]);
    return [&t, start, end, set](float p) { set(t, glm::mix(start, end, p)); };
  });
}

// Offset of a punch at progress p: lobe j of vibrato + 1 half sines, swinging out first, then to
// alternate sides with amplitude falling linearly to nothing.
float punchWave(float p, int vibrato, float elasticity) {
  // A tween finishes on 0 or 1, and both give an exact zero here, so no rounding residue stays on
  // the start value.
  if (p <= 0 || p >= 1) return 0;
  const int lobes = std::max(0, vibrato) + 1;
  const float x = p * static_cast<float>(lobes);
  const float lobe = std::floor(x);
  float amplitude = 1 - lobe / static_cast<float>(lobes);
  // Odd lobes swing to the far side. With vibrato 3 and elasticity 0.5, p = 0.375 gives x = 1.5,
  // which is lobe 1 of 4: amplitude 0.75 becomes -0.375, and the sine is at its peak.
  if (static_cast<int>(lobe) % 2 == 1) amplitude *= -std::clamp(elasticity, 0.0f, 1.0f);
  return amplitude * std::sin(kPi * (x - lobe));
}

template <class Get, class Set>
TweenHandle punchTween(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity, Get get,
                       Set set) {
  return tween(t, duration,
               [&t, punch, vibrato, elasticity, get, set]() -> TweenSystem::Step {
                 // A Quat for rotation punches, a Vec3 for the others. Offsets are applied to this
                 // captured value, not to the current one, so they do not accumulate from step to
                 // step.
                 const auto start = get(t);
                 return [&t, punch, vibrato, elasticity, start, set](float p) {
                   set(t, start, punch * punchWave(p, vibrato, elasticity));
                 };
               })
      .setEase(Ease::Linear);
}

Vec3 worldPosition(const Transform& t) {
  return t.position();
}
void setWorldPosition(Transform& t, Vec3 v) {
  t.setPosition(v);
}
Vec3 localPosition(const Transform& t) {
  return t.localPosition();
}
void setLocalPosition(Transform& t, Vec3 v) {
  t.setLocalPosition(v);
}
}  // namespace

TweenHandle moveTo(Transform& t, Vec3 worldEnd, float duration) {
  return vectorTween(t, worldEnd, duration, worldPosition, setWorldPosition);
}
TweenHandle localMoveTo(Transform& t, Vec3 localEnd, float duration) {
  return vectorTween(t, localEnd, duration, localPosition, setLocalPosition);
}
TweenHandle moveXTo(Transform& t, float worldX, float duration) {
  return axisTween(t, 0, worldX, duration, worldPosition, setWorldPosition);
}
TweenHandle moveYTo(Transform& t, float worldY, float duration) {
  return axisTween(t, 1, worldY, duration, worldPosition, setWorldPosition);
}
TweenHandle moveZTo(Transform& t, float worldZ, float duration) {
  return axisTween(t, 2, worldZ, duration, worldPosition, setWorldPosition);
}
TweenHandle localMoveXTo(Transform& t, float localX, float duration) {
  return axisTween(t, 0, localX, duration, localPosition, setLocalPosition);
}
TweenHandle localMoveYTo(Transform& t, float localY, float duration) {
  return axisTween(t, 1, localY, duration, localPosition, setLocalPosition);
}

TweenHandle scaleTo(Transform& t, Vec3 end, float duration) {
  return vectorTween(
      t, end, duration, [](const Transform& x) { return x.localScale(); },
      [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}
TweenHandle scaleTo(Transform& t, float end, float duration) {
  return scaleTo(t, Vec3(end), duration);
}

// The three angles are interpolated separately, not along the shortest arc between two
// orientations. The start angles are derived from a quaternion, so they may differ from the triple
// last set.
TweenHandle rotateTo(Transform& t, Vec3 eulerDegrees, float duration) {
  return rotationTween(
      t, eulerDegrees, duration, [](const Transform& x) { return x.eulerAngles(); },
      [](Transform& x, Vec3 e) { x.setEulerAngles(e); });
}
TweenHandle localRotateTo(Transform& t, Vec3 eulerDegrees, float duration) {
  return rotationTween(
      t, eulerDegrees, duration, [](const Transform& x) { return x.localEulerAngles(); },
      [](Transform& x, Vec3 e) { x.setLocalEulerAngles(e); });
}

TweenHandle jumpTo(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
  const float hops = static_cast<float>(std::max(1, numJumps));
  return tween(t, duration,
               [&t, end, jumpPower, hops]() -> TweenSystem::Step {
                 const Vec3 start = t.position();
                 return [&t, start, end, jumpPower, hops](float p) {
                   Vec3 v = glm::mix(start, end, p);
                   // x counts hops and its fraction is the place within one: with 2 hops, p = 0.25
                   // gives x = 0.5 and adds the full jumpPower.
                   const float x = p * hops;
                   v.y += jumpPower * std::sin(kPi * (x - std::floor(x)));  // 0 at every landing
                   t.setPosition(v);
                 };
               })
      .setEase(Ease::Linear);
}

TweenHandle punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return punchTween(
      t, punch, duration, vibrato, elasticity, [](const Transform& x) { return x.localScale(); },
      [](Transform& x, Vec3 start, Vec3 offset) { x.setLocalScale(start + offset); });
}
TweenHandle punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return punchTween(t, punch, duration, vibrato, elasticity, localPosition,
                    [](Transform& x, Vec3 start, Vec3 offset) { x.setLocalPosition(start + offset); });
}
TweenHandle punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  // Composed with the start rotation, so a zero offset leaves it exactly as it was.
  return punchTween(
      t, punch, duration, vibrato, elasticity, [](const Transform& x) { return x.localRotation(); },
      [](Transform& x, Quat start, Vec3 offset) {
        // Multiplied on the right, so the offset turns about the object's own axes as they stood
        // at the start.
        x.setLocalRotation(start * quatFromEulerDegrees(offset));
      });
}

}  // namespace platform::tweens
