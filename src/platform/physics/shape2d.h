#pragma once
// Plain 2D geometry behind the colliders: a collider's shape in some frame (one circle or convex
// pieces), convex decomposition of polygon outlines, and the clean-up that makes a convex piece
// acceptable to Box2D (which aborts on degenerate polygons instead of refusing them).
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

// A 2D affine map as a 3x3 matrix (glm column-major: columns 0 and 1 are the images of the axes,
// column 2 the translation).
using Affine2 = glm::mat3;
inline Vec2 apply(const Affine2& m, Vec2 p) {
  return Vec2(m * Vec3(p, 1));
}
// The xy part of a 3D transform: what a 2D collider sees of its object's world matrix.
Affine2 affineXY(const Mat4& m);

// Where a 2D body stands: a point and the angle of its x axis (radians).
struct Pose2D {
  Vec2 position{0, 0};
  float angle = 0;
  friend bool operator==(const Pose2D&, const Pose2D&) = default;
};
// The pose of a world matrix: its origin and the direction of its x axis.
Pose2D poseOf(const Mat4& m);
Affine2 affineOf(const Pose2D& pose);
Affine2 inverseOf(const Pose2D& pose);

// A collider's shape in some frame: one circle, or convex polygons.
struct Shape2D {
  bool isCircle = false;
  Vec2 center{0, 0};
  float radius = 0;
  std::vector<std::vector<Vec2>> pieces;
};

namespace shape2d {

// Largest point count of one convex piece (Box2D's limit).
inline constexpr int kMaxPieceVertices = 8;

// Convex pieces (counter-clockwise, at most kMaxPieceVertices points each) covering a simple
// polygon outline given in either winding. On an unusable outline (fewer than three distinct
// points, no area, crossing edges) returns nothing and says why in `error`.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, std::string& error);

// The piece as Box2D accepts it: points closer than its weld distance merged, nearly collinear
// points dropped, counter-clockwise hull. Empty when what is left is too thin to be a polygon.
std::vector<Vec2> usableConvex(const std::vector<Vec2>& points);

// World-space axis-aligned box of a shape; false for an empty shape.
bool boundsOf(const Shape2D& shape, Vec2& min, Vec2& max);

}  // namespace shape2d
}  // namespace platform
