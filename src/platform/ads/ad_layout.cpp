/*
 * Computes the pixel rectangles of the simulated ads from the screen size, all scaled by one unit.
 */
#include "platform/ads/ad_layout.h"

#include <algorithm>

namespace platform::ads {

bool AdRect::containsScreenPoint(Vec2 p, int screenHeight) const {
  // Flips p to the rectangle's top-left origin: on a screen 720 high, y = 700 is 20 below the top.
  const float top = float(screenHeight) - p.y;
  return p.x >= x && p.x <= x + w && top >= y && top <= y + h;
}

// The unit never falls below 1. A 1280 x 720 screen gives 720 / 360 = 2, so the 320 wide banner
// spans 640 pixels.
AdLayout::AdLayout(int width, int height)
    : width_(width), height_(height), unit_(std::max(1.0f, float(std::min(width, height)) / 360)) {}

AdRect AdLayout::banner(AdSize size, AdPosition position) const {
  const bool standard = size == AdSize::Banner;
  const float w = (standard ? 320 : 300) * unit_, h = (standard ? 50 : 250) * unit_;
  if (position == AdPosition::Top) return {(float(width_) - w) / 2, 0, w, h};
  return {0, float(height_) - h, w, h};
}

AdRect AdLayout::secondaryBanner() const {
  const float w = 320 * unit_, h = 50 * unit_;
  return {(float(width_) - w) / 2, float(height_) - h, w, h};
}

AdRect AdLayout::closeButton() const {
  const float side = 48 * unit_, margin = 12 * unit_;
  return {float(width_) - side - margin, margin, side, side};
}

}  // namespace platform::ads
