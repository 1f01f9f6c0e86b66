// libFuzzer harness: any bytes as a sprite's SVG file, loaded and drawn the way the renderer does
// (librsvg into a small raster on a software SDL renderer). A broken file must give the placeholder.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/internal/raster_cache.h"
#include "platform/log.h"

namespace {

struct Target {
  Target() {
    platform::log::setEchoToStderr(false);
    root = std::filesystem::temp_directory_path() / ("playhouse-svg-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "sprites");
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) std::abort();
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::filesystem::path root;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Target target;
  std::ofstream(target.root / "sprites" / "fuzz.svg", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::gfx::RasterCache cache(target.renderer, target.root);
  const auto drawn = cache.sprite("fuzz", 48, 32);
  if (!drawn.texture || drawn.width != 48 || drawn.height != 32) std::abort();
  return 0;
}
