/*
 * Turns a transform and an art size into a rectangle in the world, and that rectangle into corners
 * and an axis-aligned box. The signs of the scale are folded into the flips and the pivot first,
 * so the corner arithmetic needs just a non-negative size and one angle.
 */
#include "platform/world_quad.h"

#include <algorithm>
#include <cmath>

#include "platform/transform.h"

namespace platform {

std::array<Vec2, 4> WorldQuad::corners() const {
  const float rad = glm::radians(angle);
  const float c = std::cos(rad), s = std::sin(rad);
  // Offsets from the pivot before turning: size (2, 4) with pivot (0.5, 0) gives lo (-1, 0) and hi
  // (1, 4).
  const Vec2 lo = -pivot * size;
  const Vec2 hi = (Vec2(1, 1) - pivot) * size;
  const std::array<Vec2, 4> local{Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)};
  std::array<Vec2, 4> out;
  for (size_t i = 0; i < 4; ++i)
    out[i] =
        Vec2(position.x, position.y) + Vec2(c * local[i].x - s * local[i].y, s * local[i].x + c * local[i].y);
  return out;
}

Bounds WorldQuad::bounds() const {
  const auto cs = corners();
  Vec2 mn = cs[0], mx = cs[0];
  for (const Vec2& p : cs) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  return Bounds::fromMinMax(Vec3(mn, position.z), Vec3(mx, position.z));
}

WorldQuad WorldQuad::of(const Transform& t, Vec2 localSize, Vec2 pivot, bool flipX, bool flipY) {
  const Vec3 scale = t.lossyScale();
  WorldQuad q;
  q.position = t.position();
  q.size = glm::abs(localSize * Vec2(scale.x, scale.y));
  // A set flag and a negative scale cancel out, leaving the art unmirrored.
  q.flipX = flipX != (scale.x < 0);
  q.flipY = flipY != (scale.y < 0);
  // Mirroring turns the art over its pivot, so the pivot moves to the other side of the rectangle.
  q.pivot = Vec2(q.flipX ? 1 - pivot.x : pivot.x, q.flipY ? 1 - pivot.y : pivot.y);
  const Quat r = t.rotation();
  // For a turn purely about z, r.z is sin(a/2) and r.w is cos(a/2), so (0.707, 0.707) gives 90
  // degrees.
  q.angle = glm::degrees(2.0f * std::atan2(r.z, r.w));
  return q;
}

}  // namespace platform
