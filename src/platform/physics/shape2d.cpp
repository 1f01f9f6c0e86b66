/*
 * Reduces 3D matrices to 2D maps and poses, and turns polygon outlines into convex pieces fit for
 * Box2D. convexPieces drops redundant points, makes the winding counter-clockwise and rejects
 * crossing edges, then cuts a convex outline into a fan or clips ears off any other. The convexity
 * test and the ear clipping rely on those earlier steps, so the order matters. usableConvex works
 * on a single piece and signals refusal with an empty result.
 */
#include "platform/physics/shape2d.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace platform {

// glm indexes by column first, so m[3] is the translation. The z axis column is ignored, which
// flattens a tilted object onto the xy plane.
Affine2 affineXY(const Mat4& m) {
  return Affine2(Vec3(m[0][0], m[0][1], 0), Vec3(m[1][0], m[1][1], 0), Vec3(m[3][0], m[3][1], 1));
}

Pose2D poseOf(const Mat4& m) {
  const float x = m[0][0], y = m[0][1];
  // Positive scale does not affect the angle: an x axis of (0, 2) gives a quarter turn just as (0,
  // 1) does. An axis with no xy part gets angle 0.
  return {{m[3][0], m[3][1]}, x == 0 && y == 0 ? 0 : std::atan2(y, x)};
}

Affine2 affineOf(const Pose2D& pose) {
  const float c = std::cos(pose.angle), s = std::sin(pose.angle);
  return Affine2(Vec3(c, s, 0), Vec3(-s, c, 0), Vec3(pose.position, 1));
}

Affine2 inverseOf(const Pose2D& pose) {
  const float c = std::cos(pose.angle), s = std::sin(pose.angle);
  const Vec2 p = pose.position;
  // The inverse rotation is the transpose, and the translation is the position turned back and
  // negated. For position (2, 0) and a quarter turn it is (0, 2), which sends (2, 0) to the
  // origin.
  return Affine2(Vec3(c, -s, 0), Vec3(s, c, 0), Vec3(-(c * p.x + s * p.y), s * p.x - c * p.y, 1));
}

namespace shape2d {
namespace {

// Positive when b lies counter-clockwise of a, zero when they are parallel; the tests below build
// on this sign.
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise points; the modulo closes the outline.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Drops repeated points and points on a straight line through their neighbours: both add edges
// of no length or no turn, which Box2D and ear clipping cannot use.
std::vector<Vec2> withoutRedundantPoints(std::vector<Vec2> p) {
  bool changed = true;
  // Removing a point gives its neighbours new edges, so passes repeat until one removes nothing.
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vec2 prev = p[(i + p.size() - 1) % p.size()];
      const Vec2 next = p[(i + 1) % p.size()];
      const Vec2 a = p[i] - prev, b = next - p[i];
      const float scale = std::max(glm::length(a) * glm::length(b), 1e-12f);
      // The cross product is compared with the edge lengths, so the test measures the turn and not
      // the size. A spike that folds straight back also counts as no turn.
      if (glm::length(a) < 1e-6f || std::abs(cross(a, b)) <= 1e-6f * scale) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // The next point has moved into this slot and must be tested. At i = 0 the unsigned value
        // wraps, and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return p;
}

int orientation(Vec2 a, Vec2 b, Vec2 c) {
  const float v = cross(b - a, c - a);
  return v > 1e-9f ? 1 : (v < -1e-9f ? -1 : 0);
}

// Only a box test, so it means something only for a p already found to be on the line through a
// and b.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) - 1e-9f <= p.x && p.x <= std::max(a.x, b.x) + 1e-9f &&
         std::min(a.y, b.y) - 1e-9f <= p.y && p.y <= std::max(a.y, b.y) + 1e-9f;
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const int o1 = orientation(a, b, c), o2 = orientation(a, b, d);
  const int o3 = orientation(c, d, a), o4 = orientation(c, d, b);
  // Each segment has its ends on different sides of the other. The cases below add collinear
  // overlaps; mere touching counts as meeting.
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
         (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

bool edgesCross(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Needs counter-clockwise points without crossing edges: a five-pointed star drawn in one stroke
// turns left at each corner and would pass.
bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if (cross(b - a, c - b) <= 0) return false;
  }
  return true;
}

bool insideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
bool triangulate(const std::vector<Vec2>& p, std::vector<std::vector<Vec2>>& out) {
  // Clipping removes entries from this ring of indices and leaves the points untouched.
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    const size_t m = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      const Vec2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
      if (cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t k = 0; k < m && empty; ++k) {
        const Vec2 q = p[idx[k]];
        // Compared by coordinates, so a point equal to a corner does not block the ear.
        if (q == a || q == b || q == c) continue;
        empty = !insideOrOnTriangle(q, a, b, c);
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // Triangles already in out are then incomplete; the caller discards them.
    if (!clipped) return false;
  }
  const Vec2 a = p[idx[0]], b = p[idx[1]], c = p[idx[2]];
  // A last triangle without area is left out, and the split still counts as done.
  if (cross(b - a, c - b) > 0) out.push_back({a, b, c});
  return true;
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, std::string& error) {
  std::vector<Vec2> p = withoutRedundantPoints(outline);
  for (const Vec2& v : p)
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
      error = "a point is not a finite number";
      return {};
    }
  if (p.size() < 3) {
    error = "it needs at least three points that are not on one line";
    return {};
  }
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (edgesCross(p)) {
    error = "its edges cross";
    return {};
  }
  std::vector<std::vector<Vec2>> pieces;
  if (isConvex(p)) {
    // A fan of chunks sharing the first point keeps each piece within Box2D's point limit.
    const size_t n = p.size();
    // With 12 points the first piece is p0 and p1 to p7, eight points, and the second is p0 and p7
    // to p11, six points. Starting again at end makes both share the edge from p0 to p7.
    for (size_t start = 1; start + 1 < n;) {
      const size_t end = std::min(start + kMaxPieceVertices - 2, n - 1);
      std::vector<Vec2> piece{p[0]};
      piece.insert(piece.end(), p.begin() + static_cast<std::ptrdiff_t>(start),
                   p.begin() + static_cast<std::ptrdiff_t>(end) + 1);
      pieces.push_back(std::move(piece));
      start = end;
    }
    return pieces;
  }
  if (!triangulate(p, pieces)) {
    error = "it could not be split into triangles";
    return {};
  }
  return pieces;
}

std::vector<Vec2> usableConvex(const std::vector<Vec2>& points) {
  // Weld at twice Box2D's own distance so that Box2D finds nothing more to merge.
  const float weld = b2_linearSlop;
  std::vector<Vec2> kept;
  for (const Vec2& v : points) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    bool near = false;
    // Points are compared only with those kept. With a weld of 0.005, x values 0, 0.004 and 0.008
    // keep the first and third.
    for (const Vec2& k : kept) near = near || glm::dot(v - k, v - k) < weld * weld;
    if (!near) kept.push_back(v);
  }
  if (kept.size() < 3) return {};
  // Monotone chain hull, counter-clockwise, strict turns only.
  std::sort(kept.begin(), kept.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Room for the lower and upper chains together, before removed corners are overwritten.
  std::vector<Vec2> hull(2 * kept.size());
  size_t k = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    while (k >= 2 && cross(hull[k - 1] - hull[k - 2], kept[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = kept[i];
  }
  // Runs back along the sorted points for the upper chain; lower keeps it from removing the
  // finished lower chain.
  for (size_t i = kept.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 1] - hull[k - 2], kept[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = kept[i];
  }
  // The upper chain ends on the starting point again: a square fills five entries and keeps four.
  hull.resize(k - 1);
  // A corner that barely leaves the line of its neighbours reads as collinear to Box2D's float
  // arithmetic; drop it, and give up on slivers.
  const float flat = 0.02f * b2_linearSlop;
  for (bool dropped = true; dropped && hull.size() >= 3;) {
    dropped = false;
    for (size_t i = 0; i < hull.size(); ++i) {
      const Vec2 prev = hull[(i + hull.size() - 1) % hull.size()], next = hull[(i + 1) % hull.size()];
      const float base = glm::length(next - prev);
      // The quotient is the corner's distance from the line through its neighbours. With a slop of
      // 0.005 the limit is 0.0001, so a corner 0.00005 off that line goes.
      if (base > 0 && cross(hull[i] - prev, next - prev) / base < flat) {
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
        break;
      }
    }
  }
  // A hull with too many corners is refused, not trimmed.
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(kMaxPieceVertices)) return {};
  return hull;
}

// On false, min and max are left as the caller had them.
bool boundsOf(const Shape2D& shape, Vec2& min, Vec2& max) {
  if (shape.isCircle) {
    min = shape.center - Vec2(shape.radius);
    max = shape.center + Vec2(shape.radius);
    return true;
  }
  bool any = false;
  for (const auto& piece : shape.pieces)
    for (const Vec2& v : piece) {
      min = any ? glm::min(min, v) : v;
      max = any ? glm::max(max, v) : v;
      any = true;
    }
  return any;
}

}  // namespace shape2d
}  // namespace platform
