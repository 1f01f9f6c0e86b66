#pragma once
// ShapeRenderer3D: draws its object as a solid of the 3D world (a billiard ball, a table's cloth
// and cushions) through a top-down camera. A sphere shows as a shaded disc (lit from the screen's
// top left, with a soft shadow on what lies below it), a box as its top face with a darker rim.
// Size follows the object's scale (a sphere by its largest axis, as its collider); a box turns with
// the object's yaw. Solids draw lowest top first (ties in scene order), before the world's lines.
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

enum class Solid3D { Sphere, Box };

class ShapeRenderer3D final : public Component {
  PLATFORM_COMPONENT(ShapeRenderer3D)
 public:
  ShapeRenderer3D() = default;
  ShapeRenderer3D(const ShapeRenderer3D&) = default;

  Solid3D solid = Solid3D::Sphere;
  float radius = 0.5f;   // sphere
  Vec3 size{1, 1, 1};    // box: full edge lengths, local space
  Vec3 center{0, 0, 0};  // local space
  Color color = Color::white();

  // World height of the solid's top, which orders the drawing.
  float top() const;
  // The solid's world centre and, for a sphere, its world radius.
  Vec3 worldCenter() const;
  float worldRadius() const;
};

}  // namespace platform
