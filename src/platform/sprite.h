#pragma once
// Sprite: a reference to vector art in assets/sprites plus the world size it is drawn at.
// Scene code gives the size explicitly, so layout and bounds never depend on parsing the art.
#include <string>

#include "platform/math.h"

namespace platform {

struct Sprite {
  std::string name;         // asset path below assets/sprites, without ".svg" (e.g. "kitchen/plate")
  Vec2 size{1, 1};          // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};   // 0..1 of the size, from the bottom left
  Vec4 border{0, 0, 0, 0};  // sliced drawing: left, bottom, right, top insets in world units
  bool empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Axis-aligned box in world space.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 size{0, 0, 0};
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  Vec3 extents() const { return size * 0.5f; }
  bool contains2D(const Vec2& p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
  bool intersects2D(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
  static Bounds fromMinMax(const Vec3& mn, const Vec3& mx) { return {(mn + mx) * 0.5f, mx - mn}; }
};

}  // namespace platform
