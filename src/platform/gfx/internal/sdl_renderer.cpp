/*
 * Carries out the drawing calls on an SDL renderer, converting float colours and positions to
 * SDL's bytes and whole pixels. Sprites and discs come as textures from the raster cache and texts
 * are handed to the text cache, while plain rectangles and triangles go straight to SDL. Cached
 * textures are shared between calls and keep their last tint, so each draw sets colour and alpha
 * before using one. A texture is fetched and used within the same call, because a later lookup may
 * destroy it.
 */
#include "platform/gfx/internal/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::gfx {
namespace {

// Clamps first, so out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect sdlRect(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot,
                         std::filesystem::path fontDir)
    : renderer_(renderer), cache_(renderer, std::move(assetRoot)), text_(renderer, std::move(fontDir)) {
  // Applies to filled rectangles and untextured triangles, which would otherwise ignore alpha;
  // textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

int SdlRenderer::width() const {
  // Asked from SDL on each call, so a resized output is seen at once.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderer::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(std::optional<PixelRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r = sdlRect(*rect);
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::fillRect(const PixelRect& rect, Color c) {
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  const SDL_Rect r = sdlRect(rect);
  SDL_RenderFillRect(renderer_, &r);
}

// Rebuilds the shared vertex buffer in SDL's layout. Its contents last only until the next call,
// while its capacity is reused between draws.
void SdlRenderer::fillScratch(std::span<const Vertex> vertices, bool textured) {
  vertexScratch_.clear();
  for (const Vertex& v : vertices)
    vertexScratch_.push_back({{v.position.x, v.position.y},
                              {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                              textured ? SDL_FPoint{v.uv.x, v.uv.y} : SDL_FPoint{0, 0}});
}

void SdlRenderer::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  fillScratch(vertices, false);
  SDL_RenderGeometry(renderer_, nullptr, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawSpriteTriangles(std::string_view sprite, int rasterWidth, int rasterHeight,
                                      std::span<const Vertex> vertices, std::span<const int> indices) {
  // The cache would raise a size below 1 to 1, so such a request is dropped here instead.
  if (rasterWidth < 1 || rasterHeight < 1) return;
  const RasterCache::Texture t = cache_.sprite(sprite, rasterWidth, rasterHeight);
  if (!t.texture) return;
  // Clears the tint left by an earlier drawSprite() of the same raster; here the colour comes from
  // the vertices alone.
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.texture, 255);
  // The uv values run 0..1 across the raster, so they need no conversion when the cache capped its
  // size.
  fillScratch(vertices, true);
  SDL_RenderGeometry(renderer_, t.texture, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawText(const TextBlit& text) {
  text_.draw(text);
}

void SdlRenderer::drawDisc(Vec2 center, float diameter, Color c) {
  // Rounded to whole pixels, so nearby diameters share a raster: 9.6 and 10.3 both use the disc of
  // 10.
  const int d = std::max(1, static_cast<int>(std::lround(diameter)));
  const RasterCache::Texture t = cache_.disc(d);
  if (!t.texture) return;
  SDL_SetTextureColorMod(t.texture, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(t.texture, byte(c.a));
  // Uses the diameter asked for rather than the texture's size, so a capped disc is stretched to
  // full size.
  const SDL_Rect dst{static_cast<int>(std::lround(center.x - d / 2.0f)),
                     static_cast<int>(std::lround(center.y - d / 2.0f)), d, d};
  SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void SdlRenderer::drawSprite(const SpriteBlit& b) {
  if (b.dst.empty()) return;
  const RasterCache::Texture t = cache_.sprite(b.sprite, b.rasterWidth, b.rasterHeight);
  if (!t.texture) return;
  // At this point src is measured in pixels of the raster that was asked for, which may be larger
  // than the one received.
  SDL_Rect src = b.src.empty() ? SDL_Rect{0, 0, b.rasterWidth, b.rasterHeight} : sdlRect(b.src);
  if (t.width != b.rasterWidth || t.height != b.rasterHeight) {
    // The raster was capped in size: take the same part of the smaller image.
    const float sx = float(t.width) / float(b.rasterWidth), sy = float(t.height) / float(b.rasterHeight);
    // With 8192 x 2048 asked for and 4096 x 1024 received, a part at x 4096 of size 2048 x 2048
    // becomes x 2048 and 1024 x 1024. The lower bound of 1 keeps a thin strip from vanishing.
    src = {int(src.x * sx), int(src.y * sy), std::max(1, int(std::lround(src.w * sx))),
           std::max(1, int(std::lround(src.h * sy)))};
  }
  SDL_SetTextureColorMod(t.texture, byte(b.tint.r), byte(b.tint.g), byte(b.tint.b));
  SDL_SetTextureAlphaMod(t.texture, byte(b.tint.a));
  const SDL_Rect dst = sdlRect(b.dst);
  if (b.angle == 0 && !b.flipX && !b.flipY) {
    SDL_RenderCopy(renderer_, t.texture, &src, &dst);
    return;
  }
  // The pivot is relative to dst's top left, as SDL expects, and is rounded to a whole pixel.
  const SDL_Point center{static_cast<int>(std::lround(b.center.x)),
                         static_cast<int>(std::lround(b.center.y))};
  // Both flags may be set at once; combining them yields an int, hence the cast back to the enum.
  const int flip = (b.flipX ? SDL_FLIP_HORIZONTAL : 0) | (b.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, t.texture, &src, &dst, b.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::flush() {
  SDL_RenderFlush(renderer_);
}

void SdlRenderer::present() {
  SDL_RenderPresent(renderer_);
}

}  // namespace platform::gfx
