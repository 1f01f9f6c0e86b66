#pragma once
// Vector and colour types shared by the engine and the game (glm underneath).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A half line: from origin along direction (unit length where the engine makes one).
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

inline Color lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Rotation about z by degrees (2D code works in z angles).
Quat quatFromZDegrees(float degrees);
Quat quatFromEulerDegrees(const Vec3& euler);
// Euler angles in degrees, each in [0, 360), as the game reads them.
Vec3 eulerDegrees(const Quat& q);

inline const Quat kIdentityQuat{1, 0, 0, 0};

}  // namespace platform
