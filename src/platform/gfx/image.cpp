/*
 * Reads single pixels and loads image files into tightly packed rows, leaving the output untouched
 * when loading or conversion fails.
 */
#include "platform/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform::gfx {

Rgba8 Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  return pixels[static_cast<size_t>(y * width + x)];
}

bool readPng(const std::filesystem::path& file, Image& out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // RGBA32 means the byte order r, g, b, a on any machine, which matches Rgba8 and allows whole
  // rows to be copied.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  // Rows are copied one by one because a surface's pitch may exceed width * 4 bytes.
  for (int y = 0; y < out.height; ++y)
    SDL_memcpy(&out.pixels[static_cast<size_t>(y * out.width)],
               static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(out.width) * 4);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace platform::gfx
