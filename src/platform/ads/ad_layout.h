#pragma once
// Where the simulated ads sit on a screen of width x height pixels (top-left origin, y down, as
// the painter draws). Sizes are the networks' density-independent sizes, with the screen's short
// side taken as 360 of them, as on a phone held sideways.
#include "platform/ads/banner_view.h"
#include "platform/math.h"

namespace platform::ads {

struct AdRect {
  float x = 0, y = 0, w = 0, h = 0;
  // p in screen pixels with the origin at the bottom left (touches, the pointer).
  bool containsScreenPoint(Vec2 p, int screenHeight) const;
};

class AdLayout {
 public:
  AdLayout(int width, int height);

  float unit() const { return unit_; }
  AdRect banner(AdSize size, AdPosition position) const;
  // The secondary network's banner: the standard size at the bottom centre.
  AdRect secondaryBanner() const;
  AdRect fullScreen() const { return {0, 0, float(width_), float(height_)}; }
  AdRect closeButton() const;

 private:
  int width_, height_;
  float unit_;
};

}  // namespace platform::ads
