/*
 * Renders one frame of a world and keeps the list of passes that draw on top of it. The main
 * camera decides the path: the top-down painter, a view mapping with a painter that walks the draw
 * list, or a plain black clear. The passes run after any of these. The painter lives for a single
 * frame, so the mask clips it caches match that frame's view. Pass objects add and remove
 * themselves from a shared list as they are created and destroyed.
 */
#include "platform/gfx/internal/world_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/gfx/internal/sprite_pieces.h"
#include "platform/gfx/internal/top_down_painter.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace platform::gfx {
namespace {

// A static inside a function is built on first use, so passes that are static objects in other
// source files can register whatever the order of initialisation. It is complete before the first
// such pass is, and so is destroyed after them, which keeps their destructors valid.
std::vector<OverlayPass*>& overlays() {
  static std::vector<OverlayPass*> passes;
  return passes;
}

int px(float v) {
  return static_cast<int>(std::lround(v));
}

class Painter {
 public:
  Painter(World& world, Renderer& target, const FrameView& view)
      : world_(world), target_(target), view_(view) {}

  void draw(const DrawItem& item) {
    switch (item.kind) {
      case RenderKind::Sprite:
        sprite(item.sprite());
        break;
      case RenderKind::Line:
        line(item.line());
        break;
      case RenderKind::Particles:
        particles(item.particles());
        break;
      // A mask has no picture of its own; it takes effect through maskClips when a sprite asks for
      // it.
      case RenderKind::Mask:
        break;
    }
  }

 private:
  bool inView(const Bounds& b) const { return b.intersects2D(view_.world); }

  void sprite(const SpriteRenderer& r) {
    if (r.sprite.empty() || r.color.a <= 0) return;
    const WorldQuad q = r.quad();
    if (!inView(q.bounds())) return;
    const Vec2 pivot = view_.toPixel(Vec2(q.position));
    const float fw = q.size.x * view_.pixelsPerUnitX, fh = q.size.y * view_.pixelsPerUnitY;
    const int w = px(fw), h = px(fh);
    if (w < 1 || h < 1) return;
    // Pixel rows run downwards, so the share of the height above the pivot is 1 - pivot.y. A 100 x
    // 40 sprite with pivot (0.5, 0.25) at pixel (300, 200) starts at left 250, top 170.
    const int left = px(pivot.x - q.pivot.x * fw), top = px(pivot.y - (1 - q.pivot.y) * fh);

    // The sprite's own raster: its size on screen (sliced and tiled pieces come from it).
    const Vec3 scale = glm::abs(r.transform().lossyScale());
    int rw = w, rh = h;
    int border[4] = {0, 0, 0, 0};
    if (r.drawMode != SpriteDrawMode::Simple) {
      const float ux = scale.x * view_.pixelsPerUnitX, uy = scale.y * view_.pixelsPerUnitY;
      rw = px(r.sprite.size.x * ux);
      rh = px(r.sprite.size.y * uy);
      border[0] = px(r.sprite.border.x * ux);
      border[1] = px(r.sprite.border.y * uy);
      border[2] = px(r.sprite.border.z * ux);
      border[3] = px(r.sprite.border.w * uy);
      if (rw < 1 || rh < 1) return;
    }
    const std::vector<Piece> pieces = spritePieces(r.drawMode, w, h, rw, rh, border);

    const Vec2 centre(pivot.x - float(left), pivot.y - float(top));
    auto blitAll = [&] {
      // Copies each piece, because the flips change it and the same list is drawn again for the
      // next mask clip.
      for (Piece p : pieces) {
        // Mirrors the piece's place within the sprite: in a width of 100, a piece 20 wide at x 0
        // moves to x 80. The flip flags below mirror its pixels as well.
        if (q.flipX) p.dst.x = w - p.dst.x - p.dst.w;
        if (q.flipY) p.dst.y = h - p.dst.y - p.dst.h;
        SpriteBlit b;
        b.sprite = r.sprite.name;
        b.rasterWidth = rw;
        b.rasterHeight = rh;
        b.src = p.src;
        b.dst = {left + p.dst.x, top + p.dst.y, p.dst.w, p.dst.h};
        b.angle = -q.angle;  // world angles turn counter-clockwise with y up
        // The turning point is given relative to each piece's own corner, so all pieces rotate
        // about the one pivot and stay joined.
        b.center = centre - Vec2(p.dst.x, p.dst.y);
        b.flipX = q.flipX;
        b.flipY = q.flipY;
        b.tint = r.color;
        target_.drawSprite(b);
      }
    };
    if (r.maskInteraction == SpriteMaskInteraction::None) {
      blitAll();
      return;
    }
    // The whole sprite is drawn once per clip, so a translucent sprite would blend twice where
    // clips overlap. An empty list draws nothing.
    for (const PixelRect& clip : maskClips(r.maskInteraction)) {
      target_.setClip(clip);
      blitAll();
    }
    target_.setClip(std::nullopt);
  }

  // Builds the clips for a mode on first request and reuses them for later sprites. The optional
  // tells a list not yet built from one that came out empty, so an empty result is not worked out
  // again.
  const std::vector<PixelRect>& maskClips(SpriteMaskInteraction mode) {
    auto& slot = mode == SpriteMaskInteraction::VisibleInsideMask ? inside_ : outside_;
    if (!slot) {
      if (!masks_) masks_ = world_.render().maskRects();
      slot.emplace();
      for (const Bounds& b : maskRegions(*masks_, mode, view_.world)) {
        const PixelRect r = view_.toPixels(b);
        if (!r.empty()) slot->push_back(r);
      }
    }
    return *slot;
  }

  void line(const LineRenderer& l) {
    if (!inView(l.bounds())) return;
    const auto strip = l.strip();
    if (strip.size() < 4) return;
    vertices_.clear();
    indices_.clear();
    for (const auto& v : strip) vertices_.push_back({view_.toPixel(v.position), v.color});
    // The strip holds vertices in pairs, so a step of two makes each quad share a pair with the
    // next: six vertices give quads at 0 and 2.
    for (int i = 0; i + 3 < static_cast<int>(strip.size()); i += 2)
      indices_.insert(indices_.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    target_.drawTriangles(vertices_, indices_);
  }

  void particles(const ParticleSystem& ps) {
    for (const auto& p : ps.particles()) {
      const Vec3 c = ps.worldPosition(p);
      const float d = ps.worldSize(p);
      if (!inView(Bounds{c, Vec3(d, d, 0)})) continue;
      target_.drawDisc(view_.toPixel(Vec2(c)), d * view_.pixelsPerUnitY, p.color);
    }
  }

  World& world_;
  Renderer& target_;
  const FrameView& view_;
  std::optional<std::vector<Bounds>> masks_;
  std::optional<std::vector<PixelRect>> inside_, outside_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

PixelRect FrameView::toPixels(const Bounds& b) const {
  const Vec2 tl = toPixel(Vec2(b.min().x, b.max().y));
  const Vec2 br = toPixel(Vec2(b.max().x, b.min().y));
  const int x0 = px(tl.x), y0 = px(tl.y);
  return {x0, y0, px(br.x) - x0, px(br.y) - y0};
}

// A view of 10 x 10 units on 200 x 100 pixels gives scales of 20 and 10, so an overridden aspect
// stretches the picture to fill the target.
FrameView FrameView::of(const Camera& camera, int width, int height) {
  FrameView v;
  v.width = std::max(width, 1);
  v.height = std::max(height, 1);
  const float aspect = camera.hasAspectOverride() ? camera.aspect() : float(v.width) / float(v.height);
  v.world = camera.viewBounds(aspect);
  v.pixelsPerUnitX = float(v.width) / v.world.size.x;
  v.pixelsPerUnitY = float(v.height) / v.world.size.y;
  return v;
}

void drawWorld(World& world, Renderer& target) {
  const Camera* camera = Camera::main(world);
  if (camera && camera->topDown) {
    drawTopDown(world, *camera, target);
  } else if (camera && camera->orthographicSize > 0) {
    const FrameView view = FrameView::of(*camera, target.width(), target.height());
    target.clear(camera->backgroundColor);
    Painter painter(world, target, view);
    for (const DrawItem& item : world.render().drawList()) painter.draw(item);
  } else {
    target.clear({0, 0, 0, 1});
  }
  // Sorts a copy, so the shared list stays in registration order, which the stable sort then keeps
  // among equal orders.
  std::vector<OverlayPass*> passes = overlays();
  std::stable_sort(passes.begin(), passes.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
  for (OverlayPass* pass : passes) pass->draw_(world, target);
}

// The list stores this object's address, so the object has to stay in place until its destructor
// takes the address out again.
OverlayPass::OverlayPass(int order, OverlayFn draw) : order_(order), draw_(std::move(draw)) {
  overlays().push_back(this);
}

OverlayPass::~OverlayPass() {
  std::erase(overlays(), this);
}

}  // namespace platform::gfx
