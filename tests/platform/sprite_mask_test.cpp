/*
 * Checks that maskRegions cuts a view into rectangles that cover a sampled point once where the
 * sprite shows and not at all where it is hidden, probing a grid of points against the masks
 * themselves.
 */
#include "platform/sprite_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

TEST(SpriteMask, RegionsCoverExactlyInsideOrOutsideTheUnionOfMasks) {
  const Bounds view = Bounds::fromMinMax({-4, -3, 0}, {4, 3, 0});
  const std::vector<Bounds> masks{Bounds::fromMinMax({-2, -1, 0}, {1, 2, 0}),
                                  Bounds::fromMinMax({0, -2, 0}, {3, 1, 0}),
                                  Bounds::fromMinMax({-9, -9, 0}, {-3.5f, 9, 0})};
  for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
    const auto regions = maskRegions(masks, mode, view);
    // Samples fall at odd multiples of 0.05, such as -3.55 and -3.45, clear of the mask and view
    // edges.
    for (float x = -3.95f; x < 4; x += 0.1f) {
      for (float y = -2.95f; y < 3; y += 0.1f) {
        const Vec2 p(x, y);
        const bool inMask =
            std::any_of(masks.begin(), masks.end(), [&](const Bounds& m) { return m.contains2D(p); });
        const int covering = static_cast<int>(
            std::count_if(regions.begin(), regions.end(), [&](const Bounds& r) { return r.contains2D(p); }));
        // An exact count also catches overlaps: (0.55, 0.55) lies in two masks, yet one region
        // must cover it.
        EXPECT_EQ(covering, inMask == (mode == SpriteMaskInteraction::VisibleInsideMask) ? 1 : 0)
            << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(maskRegions({}, SpriteMaskInteraction::VisibleInsideMask, view).empty());
  EXPECT_EQ(maskRegions({}, SpriteMaskInteraction::VisibleOutsideMask, view).size(), 1u);
}
