#pragma once
// SdlRenderer: the Renderer on an SDL_Renderer, either a window's (accelerated where available) or
// a software one on a surface (headless_target.h). It borrows the SDL renderer, which must outlive
// it, and owns the rasterised sprite and text textures made for it.
#include <filesystem>
#include <vector>

#include "platform/asset_path.h"
#include "platform/gfx/internal/raster_cache.h"
#include "platform/gfx/internal/renderer.h"
#include "platform/gfx/internal/text_cache.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform::gfx {

class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot = platform::assetRoot(),
                       std::filesystem::path fontDir = systemFontDir());

  int width() const override;
  int height() const override;
  void clear(Color color) override;
  void setClip(std::optional<PixelRect> rect) override;
  void fillRect(const PixelRect& rect, Color color) override;
  void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) override;
  void drawDisc(Vec2 center, float diameter, Color color) override;
  void drawSprite(const SpriteBlit& blit) override;
  void drawSpriteTriangles(std::string_view sprite, int rasterWidth, int rasterHeight,
                           std::span<const Vertex> vertices, std::span<const int> indices) override;
  void drawText(const TextBlit& text) override;
  void flush() override;
  // Shows the frame in a window (window renderers only).
  void present();

  RasterCache& cache() { return cache_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  RasterCache cache_;
  TextCache text_;
  std::vector<SDL_Vertex> vertexScratch_;

  void fillScratch(std::span<const Vertex> vertices, bool textured);
};

}  // namespace platform::gfx
