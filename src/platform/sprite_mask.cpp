/*
 * Registers masks with the world's render system while attached, and turns mask rectangles into
 * the parts of a view a sprite may draw in. maskRegions() builds a grid from the edges() of both
 * axes, tests each cell's centre against the masks, and joins wanted cells of a column into one
 * rectangle.
 */
#include "platform/sprite_mask.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/world.h"
#include "platform/world_quad.h"

namespace platform {

Bounds SpriteMask::bounds() const {
  return WorldQuad::of(transform(), sprite.size, sprite.pivot, false, false).bounds();
}

void SpriteMask::onAttached() {
  world().render().attach(*this, RenderKind::Mask, slot_);
}

void SpriteMask::onDetached() {
  world().render().detach(slot_);
}

namespace {
// Clamping folds a mask outside the view onto its border, where unique() drops the duplicate, so
// no cell has zero width.
std::vector<float> edges(float lo, float hi, const std::vector<Bounds>& masks, int axis) {
  std::vector<float> out{lo, hi};
  for (const Bounds& m : masks) {
    out.push_back(std::clamp(m.min()[axis], lo, hi));
    out.push_back(std::clamp(m.max()[axis], lo, hi));
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}
}  // namespace

std::vector<Bounds> maskRegions(const std::vector<Bounds>& masks, SpriteMaskInteraction interaction,
                                const Bounds& view) {
  if (interaction == SpriteMaskInteraction::None) return {view};
  const bool wantInside = interaction == SpriteMaskInteraction::VisibleInsideMask;
  // Cut the view along every mask edge; each grid cell is wholly inside or outside the union.
  const std::vector<float> xs = edges(view.min().x, view.max().x, masks, 0);
  const std::vector<float> ys = edges(view.min().y, view.max().y, masks, 1);
  std::vector<Bounds> out;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float cx = (xs[i] + xs[i + 1]) * 0.5f;
    // ys.size() is no valid cell index, so it stands for "no run open".
    size_t runStart = ys.size();  // start of the current column run of wanted cells
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      const Vec2 centre(cx, (ys[j] + ys[j + 1]) * 0.5f);
      const bool inside =
          std::any_of(masks.begin(), masks.end(), [&](const Bounds& m) { return m.contains2D(centre); });
      const bool wanted = inside == wantInside;
      if (wanted && runStart == ys.size()) runStart = j;
      const bool runEnds = runStart != ys.size() && (!wanted || j + 2 == ys.size());
      if (runEnds) {
        // With ys = {0, 2, 5, 10}, a mask over 2..5 and outside wanted, j = 1 closes 0..2 before
        // itself, while the last cell, j = 2, closes 5..10 including itself.
        const size_t end = wanted ? j + 1 : j;
        out.push_back(Bounds::fromMinMax(Vec3(xs[i], ys[runStart], 0), Vec3(xs[i + 1], ys[end], 0)));
        runStart = ys.size();
      }
    }
  }
  return out;
}

}  // namespace platform
