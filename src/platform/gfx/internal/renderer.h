#pragma once
// Renderer: the drawing primitives the world painter and the overlay passes (UI canvases, the
// screen fader) draw with. Coordinates are target pixels with the origin at the top left, y down.
// One implementation sits on SDL (sdl_renderer.h); this header knows no graphics library.
#include <optional>
#include <span>
#include <string_view>

#include "platform/math.h"

namespace platform::gfx {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Vertex {
  Vec2 position;  // target pixels
  Color color;
  Vec2 uv{0, 0};  // textured triangles: 0..1 across the raster, from its top left
};

// One piece of sprite art on the target. The art is rasterised at rasterWidth x rasterHeight pixels
// (so an unstretched piece needs no scaling); src is the part of that raster drawn (empty: all of
// it) and dst where it lands. src and dst differ in size only for stretched pieces (a 9-slice middle).
struct SpriteBlit {
  std::string_view sprite;  // asset name below assets/sprites, without ".svg"
  int rasterWidth = 0, rasterHeight = 0;
  PixelRect src, dst;
  float angle = 0;     // clockwise degrees on the target, about `center`
  Vec2 center{0, 0};   // relative to dst's top left
  bool flipX = false;  // mirrored inside dst (before turning)
  bool flipY = false;
  Color tint = Color::white();
};

// A text laid out inside a rectangle: "\n" breaks lines and words wrap at the rectangle's width (a
// word wider than that gets a line of its own); lines may run past the rectangle's top and bottom.
struct TextBlit {
  std::string_view text;  // UTF-8
  int pixelSize = 14;     // em size in target pixels
  bool bold = false;
  PixelRect rect;
  float alignX = 0;  // 0 left, 0.5 centred, 1 right (each line)
  float alignY = 0;  // 0 top, 0.5 middle, 1 bottom (the block of lines)
  Color color = Color::white();
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Fills the whole target (ignores the clip), opaque.
  virtual void clear(Color color) = 0;
  // Restricts later drawing to rect; nullopt lifts the restriction.
  virtual void setClip(std::optional<PixelRect> rect) = 0;
  virtual void fillRect(const PixelRect& rect, Color color) = 0;
  // Untextured triangles with per-vertex colours, blended by alpha.
  virtual void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // A round, anti-aliased disc.
  virtual void drawDisc(Vec2 center, float diameter, Color color) = 0;
  virtual void drawSprite(const SpriteBlit& blit) = 0;
  // Triangles cut from sprite art rasterised at rasterWidth x rasterHeight (vertex uv), tinted by
  // the vertex colours (radial fills).
  virtual void drawSpriteTriangles(std::string_view sprite, int rasterWidth, int rasterHeight,
                                   std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // Text in DejaVu Sans; without the font files nothing is drawn (logged once).
  virtual void drawText(const TextBlit& text) = 0;
  // Runs queued drawing; afterwards a software target's pixels are current.
  virtual void flush() = 0;
};

}  // namespace platform::gfx
