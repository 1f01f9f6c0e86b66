/*
 * Works out a solid's world centre, radius and top height afresh from its transform and public
 * fields on each call.
 */
#include "platform/shape_renderer3d.h"

#include <algorithm>

#include "platform/transform.h"

namespace platform {

Vec3 ShapeRenderer3D::worldCenter() const {
  return transform().transformPoint(center);
}

float ShapeRenderer3D::worldRadius() const {
  const Vec3 s = glm::abs(transform().lossyScale());
  return radius * std::max({s.x, s.y, s.z});
}

float ShapeRenderer3D::top() const {
  if (solid == Solid3D::Sphere) return worldCenter().y + worldRadius();
  const Vec3 half = size * 0.5f;
  float highest = -1e30f;
  // Bits of i pick the corner's signs: i = 5 gives +x, -y, +z. A tilted box can peak at any
  // corner.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    highest = std::max(highest, transform().transformPoint(center + corner).y);
  }
  return highest;
}

}  // namespace platform
