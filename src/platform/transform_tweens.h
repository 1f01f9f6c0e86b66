#pragma once
// Transform tweens: the usual moves, scales and rotations of one transform, built on
// TweenSystem::add with the transform as target (so pauseAll / killAll of the transform reach them).
// Start values are read when the tween starts (after its delay), not when it is made. Each tween
// runs in the transform's own world. Easing: kDefaultEase, except jumps and punches, which start
// Linear because their curve already gives them their shape.
#include "platform/math.h"
#include "platform/tween.h"

namespace platform {
class Transform;
}

namespace platform::tweens {

// World position, local position.
TweenHandle moveTo(Transform& t, Vec3 worldEnd, float duration);
TweenHandle localMoveTo(Transform& t, Vec3 localEnd, float duration);
// One axis of the world (or local) position; the other axes are left to whoever else moves them.
TweenHandle moveXTo(Transform& t, float worldX, float duration);
TweenHandle moveYTo(Transform& t, float worldY, float duration);
TweenHandle moveZTo(Transform& t, float worldZ, float duration);
TweenHandle localMoveXTo(Transform& t, float localX, float duration);
TweenHandle localMoveYTo(Transform& t, float localY, float duration);

// Local scale.
TweenHandle scaleTo(Transform& t, Vec3 end, float duration);
TweenHandle scaleTo(Transform& t, float end, float duration);

// Euler angles in degrees (world, local); each axis turns the short way (at most 180 degrees).
TweenHandle rotateTo(Transform& t, Vec3 eulerDegrees, float duration);
TweenHandle localRotateTo(Transform& t, Vec3 eulerDegrees, float duration);

// Moves the world position to `end` in numJumps hops (at least one): x, y and z go straight from
// start to end while a hop of height jumpPower (a half sine per hop) is added to y.
TweenHandle jumpTo(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);

// Punches: the value swings out by `punch`, then crosses back over its start `vibrato` times with
// shrinking swings, and ends exactly on its start. elasticity 0..1 scales the swings to the far
// side (0: it only swings between the punch and the start). Scale and position are local; rotation
// punches local euler degrees.
TweenHandle punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace platform::tweens
