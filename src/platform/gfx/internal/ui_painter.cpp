/*
 * Draws the canvas graphics as sprites, rectangles, triangles, discs and text on a renderer. A
 * static registration hooks the drawing into the overlay passes, and each run builds a new
 * painter. Its constructor works out the screen-to-target scale and a clip rectangle for each
 * scroll content, which must exist before the first graphic is drawn. Each graphic then gets its
 * pixel rectangle, colour and clip, and goes to the routine for its kind; images branch further by
 * sprite, type and on-screen control.
 */
#include "platform/gfx/internal/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/game_object.h"
#include "platform/gfx/internal/renderer.h"
#include "platform/gfx/internal/sprite_pieces.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_controls.h"
#include "platform/world.h"

namespace platform::gfx {
namespace {

// Constructing this object is what puts drawUi into the pass list that drawWorld runs, so nothing
// here calls it directly and removing the object would silently drop the UI.
const OverlayPass uiPass(kUiOverlayOrder, drawUi);

constexpr float kPi = 3.14159265358979f;
constexpr float kJoystickBaseAlpha = 0.45f;  // the base disc is a lighter ring under the knob
constexpr float kKnobShare = 0.5f;           // knob diameter / base diameter
constexpr float kPressedShade = 0.7f;        // a held on-screen button darkens to this

int px(float v) {
  return static_cast<int>(std::lround(v));
}

// Rectangles {0, 0, 100, 50} and {80, 20, 50, 50} give {80, 20, 20, 30}. Disjoint ones give a zero
// width or height instead of a negative one, which draw treats as fully clipped.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Color shaded(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The part of a w x h rectangle a horizontal or vertical fill shows, in its own pixels.
PixelRect linearFill(const Image& img, int w, int h, float amount) {
  // A width of 200 at amount 0.25 shows 50 pixels, starting at x 0, or at x 150 when fillOrigin is
  // 1.
  if (img.fillMethod == FillMethod::Horizontal) {
    const int fw = px(float(w) * amount);
    return {img.fillOrigin == 1 ? w - fw : 0, 0, fw, h};
  }
  const int fh = px(float(h) * amount);
  return {0, img.fillOrigin == 1 ? 0 : h - fh, w, fh};  // origin 0 is the bottom
}

// The radial fill's outline in the rectangle's own pixels (y down), from its centre: the start and
// end rays and every corner swept in between, so its edges run exactly along the rectangle's.
std::vector<Vec2> radialFill(const Image& img, int w, int h, float amount) {
  // Angles on the rectangle's own square (corners at 45 degrees), counter-clockwise with y up.
  static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kOriginAngle[std::clamp(img.fillOrigin, 0, 3)];
  const float dir = img.fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * 360;
  // Dividing by the larger component pushes the direction out from the unit circle to the edge of
  // a square, which is then stretched to w x h. For 200 x 100, 45 degrees lands on the corner
  // (200, 0) and 90 degrees on (100, 0).
  auto at = [&](float degrees) {
    const float a = degrees * kPi / 180;
    const Vec2 d{std::cos(a), std::sin(a)};
    const Vec2 p = d / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{(1 + p.x) * float(w) / 2, (1 - p.y) * float(h) / 2};
  };
  std::vector<Vec2> outline{{float(w) / 2, float(h) / 2}, at(start)};
  // Each start angle is the middle of a side, so corners lie 45, 135, 225 and 315 degrees into the
  // sweep. Amount 0.5 sweeps 180 degrees and passes two, giving five points with the centre and
  // both ray ends. The strict test leaves out a corner that the end ray itself hits.
  for (float t = 45; t < sweep; t += 90) outline.push_back(at(start + dir * t));
  outline.push_back(at(start + dir * sweep));
  return outline;
}

class UiPainter {
 public:
  // Target and screen may differ in size, hence separate scales for x and y; the lower bound of 1
  // keeps an empty screen from dividing by zero.
  UiPainter(World& world, Renderer& target) : target_(target) {
    const Screen& s = world.screen();
    screenHeight_ = float(std::max(s.height, 1));
    sx_ = float(target.width()) / float(std::max(s.width, 1));
    sy_ = float(target.height()) / screenHeight_;
    for (ScrollRect* scroll : world.findObjectsOfType<ScrollRect>()) {
      const RectTransform* content = scroll->content.get();
      const RectTransform* view = scroll->viewport.get();
      // A scroll without a viewport clips to its own rectangle; one without content adds no clip.
      if (!view) view = scroll->gameObject().getComponent<RectTransform>();
      if (content && view) clips_[&content->gameObject()] = pixels(view->screenRect());
    }
  }

  void draw(const Graphic& g) {
    const RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const RectLayout layout = rt->layout();
    const PixelRect rect = pixels(layout.screenRect());
    const Color color = g.displayColor();
    if (rect.empty() || color.a <= 0) return;
    // Pixels of the target per reference unit of this element.
    const Vec2 unit = glm::abs(layout.frame.scale) * Vec2{sx_, sy_};

    const std::optional<PixelRect> clip = clipFor(g.gameObject());
    if (clip && clip->empty()) return;
    if (clip) target_.setClip(clip);
    // The kinds are tested in turn, and a graphic that is none of the three draws nothing.
    if (const auto* img = dynamic_cast<const Image*>(&g))
      image(*img, rect, color, unit);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&g))
      rawImage(*raw, rect, color);
    else if (const auto* text = dynamic_cast<const Text*>(&g))
      label(*text, rect, color, unit);
    // The clip is state of the renderer, so it is lifted here or it would also cut the graphics
    // drawn next.
    if (clip) target_.setClip(std::nullopt);
  }

 private:
  // Flips y, as layout counts up from the bottom, and rounds the edges instead of the size so that
  // touching rectangles still touch. With sx_ 1.5, spans 0 to 3 and 3 to 5 become 0 to 5 and 5 to
  // 8, with no gap or overlap.
  PixelRect pixels(const ScreenRect& r) const {
    const int x0 = px(r.min.x * sx_), x1 = px(r.max().x * sx_);
    const int y0 = px((screenHeight_ - r.max().y) * sy_), y1 = px((screenHeight_ - r.min.y) * sy_);
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Walks from the object itself up to the root and intersects the viewports found, so a graphic
  // in nested scrolls shows only where all of them do. No value means unclipped, while an empty
  // rectangle means hidden.
  std::optional<PixelRect> clipFor(const GameObject& o) const {
    std::optional<PixelRect> clip;
    if (clips_.empty()) return clip;
    for (const Transform* t = &o.transform(); t; t = t->parent())
      if (auto it = clips_.find(&t->gameObject()); it != clips_.end())
        clip = clip ? intersect(*clip, it->second) : it->second;
    return clip;
  }

  static Vec2 centre(const PixelRect& r) {
    return {float(r.x) + float(r.w) / 2, float(r.y) + float(r.h) / 2};
  }
  static float diameter(const PixelRect& r) { return float(std::min(r.w, r.h)); }

  // The order of the tests matters: a sprite-less image is first offered to the on-screen
  // controls, whatever its type. A Sliced image without a sprite has no borders to keep and ends
  // as a plain rectangle.
  void image(const Image& img, PixelRect rect, Color color, Vec2 unit) {
    if (img.sprite.empty() && control(img, rect, color, unit)) return;
    if (!img.sprite.empty() && img.preserveAspect && img.type != ImageType::Sliced) rect = fitted(img, rect);
    if (img.type == ImageType::Filled) {
      filled(img, rect, color);
    } else if (img.type == ImageType::Sliced && !img.sprite.empty()) {
      sliced(img, rect, color, unit);
    } else if (img.sprite.empty()) {
      target_.fillRect(rect, color);
    } else {
      blit(img.sprite.name, rect, {0, 0, rect.w, rect.h}, rect, color);
    }
  }

  // A 2 x 1 sprite in a 100 x 100 rectangle has aspect 2, so it keeps the full width, gets height
  // 50 and moves down by 25. A sprite without a usable size fills the rectangle.
  static PixelRect fitted(const Image& img, PixelRect r) {
    if (img.sprite.size.x <= 0 || img.sprite.size.y <= 0) return r;
    const float aspect = img.sprite.size.x / img.sprite.size.y;
    if (float(r.w) > float(r.h) * aspect) {
      const int w = px(float(r.h) * aspect);
      return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    const int h = px(float(r.w) / aspect);
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
  }

  // Only the size of raster is used: it is the size of the whole sprite image, and src picks a
  // part in that image's pixels. A partial fill therefore passes the full rectangle as raster, so
  // the art is cut off and not squeezed.
  void blit(std::string_view sprite, const PixelRect& raster, PixelRect src, PixelRect dst, Color color) {
    SpriteBlit b;
    b.sprite = sprite;
    b.rasterWidth = raster.w;
    b.rasterHeight = raster.h;
    b.src = src;
    b.dst = dst;
    b.tint = color;
    target_.drawSprite(b);
  }

  void filled(const Image& img, const PixelRect& rect, Color color) {
    const float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (!(amount > 0)) return;  // nothing, or no number
    if (img.fillMethod != FillMethod::Radial360) {
      const PixelRect part = linearFill(img, rect.w, rect.h, amount);
      const PixelRect dst{rect.x + part.x, rect.y + part.y, part.w, part.h};
      if (dst.empty()) return;
      if (img.sprite.empty())
        target_.fillRect(dst, color);
      else
        blit(img.sprite.name, rect, part, dst, color);
      return;
    }
    const std::vector<Vec2> outline = radialFill(img, rect.w, rect.h, amount);
    // These buffers are members so their memory is reused between graphics; they must be emptied
    // before each fan.
    vertices_.clear();
    indices_.clear();
    for (const Vec2& p : outline)
      vertices_.push_back(
          {{float(rect.x) + p.x, float(rect.y) + p.y}, color, p / Vec2{float(rect.w), float(rect.h)}});
    // Every triangle starts at the centre, point 0, so five outline points give three triangles.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
      indices_.insert(indices_.end(), {0, i, i + 1});
    if (img.sprite.empty())
      target_.drawTriangles(vertices_, indices_);
    else
      target_.drawSpriteTriangles(img.sprite.name, rect.w, rect.h, vertices_, indices_);
  }

  void sliced(const Image& img, const PixelRect& rect, Color color, Vec2 unit) {
    // The sprite's own raster at its native UI size; the borders keep that size.
    const Vec2 native = img.sprite.size * Image::kPixelsPerUnit * unit;
    const PixelRect raster{0, 0, px(native.x), px(native.y)};
    // A sprite that rounds to no pixels at its native size has nothing to cut pieces from, so the
    // image is not drawn.
    if (raster.empty()) return;
    const Vec4 b = img.sprite.border * Image::kPixelsPerUnit;
    const int border[4] = {px(b.x * unit.x), px(b.y * unit.y), px(b.z * unit.x), px(b.w * unit.y)};
    // Pieces come back with dst relative to the rectangle's corner, hence the added rect.x and
    // rect.y, and src in pixels of the native raster.
    for (const Piece& p : spritePieces(SpriteDrawMode::Sliced, rect.w, rect.h, raster.w, raster.h, border))
      blit(img.sprite.name, raster, p.src, {rect.x + p.dst.x, rect.y + p.dst.y, p.dst.w, p.dst.h}, color);
  }

  // On-screen controls without art; false when the image is none of them.
  bool control(const Image& img, const PixelRect& rect, Color color, Vec2 unit) {
    const GameObject& o = img.gameObject();
    if (const auto* stick = o.getComponent<VirtualJoystick>()) {
      target_.drawDisc(centre(rect), diameter(rect),
                       {color.r, color.g, color.b, color.a * kJoystickBaseAlpha});
      // The knob is painted here only if the handle has no enabled graphic on an active object;
      // otherwise two knobs would show.
      if (!handleDrawsItself(*stick)) {
        // The offset is in reference units with y up, so it is scaled to pixels and its y is
        // negated.
        const Vec2 knob = stick->knobOffset() * unit;
        target_.drawDisc(centre(rect) + Vec2{knob.x, -knob.y}, diameter(rect) * kKnobShare, color);
      }
      return true;
    }
    if (const auto* button = o.getComponent<VirtualButton>()) {
      target_.drawDisc(centre(rect), diameter(rect),
                       button->isPressed() ? shaded(color, kPressedShade) : color);
      return true;
    }
    if (isJoystickHandle(o)) {
      target_.drawDisc(centre(rect), diameter(rect), color);
      return true;
    }
    return false;
  }

  static bool handleDrawsItself(const VirtualJoystick& stick) {
    const RectTransform* h = stick.handle.get();
    if (!h || !h->gameObject().activeInHierarchy()) return false;
    for (const Graphic* g : h->gameObject().getComponents<Graphic>())
      if (g->enabled()) return true;
    return false;
  }

  // Searches upwards from the parent, so a handle is recognised only when it sits somewhere below
  // the joystick that names it.
  static bool isJoystickHandle(const GameObject& o) {
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
      if (const auto* stick = t->gameObject().getComponent<VirtualJoystick>())
        if (const RectTransform* h = stick->handle.get(); h && &h->gameObject() == &o) return true;
    return false;
  }

  void rawImage(const RawImage& raw, const PixelRect& rect, Color color) {
    if (raw.texture.empty())
      target_.fillRect(rect, color);
    else
      blit(raw.texture, rect, {0, 0, rect.w, rect.h}, rect, color);
  }

  void label(const Text& text, const PixelRect& rect, Color color, Vec2 unit) {
    static constexpr float kAlign[9][2] = {{0, 0},    {0.5f, 0}, {1, 0},    {0, 0.5f}, {0.5f, 0.5f},
                                           {1, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
    // The enum value is used directly as the index, so its order must match the table: three
    // columns from left to right within rows from top to bottom. Index 5 gives {1, 0.5}, the right
    // edge at middle height.
    const auto& a = kAlign[static_cast<int>(text.alignment)];
    TextBlit t;
    t.text = text.text;
    t.pixelSize = px(float(text.fontSize) * unit.y);
    t.bold = text.bold;
    t.rect = rect;
    t.alignX = a[0];
    t.alignY = a[1];
    t.color = color;
    target_.drawText(t);
  }

  Renderer& target_;
  float screenHeight_ = 1, sx_ = 1, sy_ = 1;
  std::unordered_map<const GameObject*, PixelRect> clips_;  // ScrollRect content -> its viewport
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

void drawUi(World& world, Renderer& target) {
  const std::vector<Graphic*> graphics = Canvas::drawOrder(world);
  // Leaves before the painter is built, which saves searching the world for scroll areas when
  // there is no UI.
  if (graphics.empty()) return;
  UiPainter painter(world, target);
  for (const Graphic* g : graphics) painter.draw(*g);
}

}  // namespace platform::gfx
