#pragma once
// LineRenderer: a polyline drawn as a strip whose width and colour run linearly from the first point
// to the last (by length along the line). Points are world positions, or local to the object when
// useWorldSpace is false. Widths are world units and are not scaled by the object. A material,
// when set, tints the strip's colours.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/render_system.h"
#include "platform/sprite.h"

namespace platform {

class LineRenderer final : public Component {
  PLATFORM_COMPONENT(LineRenderer)
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  MaterialRef material;  // optional; tints both colours
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Out-of-range indices are ignored (and logged), as a bad index from a scene must not crash.
  void setPosition(int index, const Vec3& p);

  std::vector<Vec3> worldPositions() const;

  struct StripVertex {
    Vec2 position;
    Color color;
  };
  // Two world vertices per point (left then right of the direction of travel); consecutive pairs
  // form the quads of the strip. Joints are mitred, the mitre capped at twice the half width.
  std::vector<StripVertex> strip() const;

  Bounds bounds() const;
  bool isVisible() const { return slot_.visible; }

 protected:
  void onAttached() override;
  void onDetached() override;

 private:
  RenderSlot slot_;
};

}  // namespace platform
