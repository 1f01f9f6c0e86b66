#pragma once
// WorldQuad: where a rectangle of art lands in the 2D world. The rectangle hangs on its pivot at the
// object's world position, is scaled by the lossy scale (a negative scale mirrors it) and turned by
// the object's world z angle. Bounds, visibility and drawing all use this one description.
#include <array>

#include "platform/sprite.h"

namespace platform {

class Transform;

struct WorldQuad {
  Vec3 position{0, 0, 0};  // world position of the pivot
  Vec2 size{0, 0};         // world size, never negative
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size from the bottom left, after mirroring
  float angle = 0;         // degrees counter-clockwise about z
  bool flipX = false;      // the art is mirrored horizontally (flip flag or negative x scale)
  bool flipY = false;

  // World corners: bottom left, bottom right, top right, top left of the unturned rectangle.
  std::array<Vec2, 4> corners() const;
  Bounds bounds() const;

  // The quad of art of localSize (world units at scale 1) with the given pivot on transform t.
  static WorldQuad of(const Transform& t, Vec2 localSize, Vec2 pivot, bool flipX, bool flipY);
};

}  // namespace platform
