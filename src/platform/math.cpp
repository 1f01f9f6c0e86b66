#include "platform/math.h"

#include <cmath>

namespace platform {
namespace {
float wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Quat quatFromZDegrees(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

// Applied z, then x, then y, so that pure z rotations round-trip exactly.
Quat quatFromEulerDegrees(const Vec3& e) {
  return glm::angleAxis(glm::radians(e.y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(e.x), Vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(e.z), Vec3(0, 0, 1));
}

Vec3 eulerDegrees(const Quat& q) {
  // Decomposition matching quatFromEulerDegrees (Y * X * Z).
  const glm::mat3 m = glm::mat3_cast(q);
  float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

}  // namespace platform
