#pragma once
// Drawing a world's frame: the main camera's view cleared to its background colour, then the
// render system's draw list back to front (sprites with tint, turn, scale, flips, 9-slice and tiles,
// sprite masks; line strips with width and colour gradients; particles as discs), then the overlay
// passes (UI canvases, the screen fader, ad views) in ascending order. Without a camera the frame is
// black with the overlays on top. Items outside the view are skipped.
#include <functional>

#include "platform/gfx/internal/renderer.h"
#include "platform/sprite.h"

namespace platform {
class World;
class Camera;
}  // namespace platform

namespace platform::gfx {

// The mapping from the camera's world rectangle to the target's pixels.
struct FrameView {
  Bounds world;  // the visible world rectangle
  int width = 0, height = 0;
  float pixelsPerUnitX = 1, pixelsPerUnitY = 1;
  // World point to target pixel (origin top left, y down).
  Vec2 toPixel(Vec2 p) const {
    return {(p.x - world.min().x) * pixelsPerUnitX, (world.max().y - p.y) * pixelsPerUnitY};
  }
  // World rectangle to the pixels it covers; edges round the same way, so touching rectangles
  // neither overlap nor leave a gap.
  PixelRect toPixels(const Bounds& b) const;

  // The view of `camera` on a target of width x height: its aspect unless the camera overrides it.
  static FrameView of(const Camera& camera, int width, int height);
};

void drawWorld(World& world, Renderer& target);

// A drawing pass run after the world, every frame while the registration is alive. Passes run in
// ascending order, equal orders in registration order. Game-wide passes are static objects; a pass
// must not make or drop registrations while it draws.
using OverlayFn = std::function<void(World&, Renderer&)>;
class OverlayPass {
 public:
  OverlayPass(int order, OverlayFn draw);
  ~OverlayPass();
  OverlayPass(const OverlayPass&) = delete;
  OverlayPass& operator=(const OverlayPass&) = delete;

 private:
  int order_;
  OverlayFn draw_;
  friend void drawWorld(World&, Renderer&);
};

}  // namespace platform::gfx
