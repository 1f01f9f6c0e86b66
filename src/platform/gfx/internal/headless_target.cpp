/*
 * Builds a surface, a software renderer that draws into it and an SdlRenderer on top, in that
 * order. A failed step stores its reason and leaves renderer_ null, which is the test the other
 * methods use. Both ways of reading the frame flush queued drawing first, then take the pixels
 * straight from the surface.
 */
#include "platform/gfx/internal/headless_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/gfx/frame_limits.h"

namespace platform::gfx {

HeadlessTarget::HeadlessTarget(int width, int height, std::filesystem::path assetRoot,
                               std::filesystem::path fontDir) {
  // Checked before anything is allocated, so an oversized request costs no memory.
  if (!frameSizeAllowed(width, height)) {
    error_ = "frame size " + std::to_string(width) + "x" + std::to_string(height) +
             " is out of range (at most " + std::to_string(kMaxFramePixels) + " pixels, each side at most " +
             std::to_string(kMaxFrameSide) + ")";
    return;
  }
  // This format carries no alpha, which is why image() writes 255 for every pixel.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!surface_) {
    error_ = SDL_GetError();
    return;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, std::move(assetRoot), std::move(fontDir));
}

HeadlessTarget::~HeadlessTarget() {
  renderer_.reset();  // its textures belong to sdl_
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

Image HeadlessTarget::image() {
  Image img;
  if (!renderer_) return img;
  renderer_->flush();
  img.width = surface_->w;
  img.height = surface_->h;
  img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
  for (int y = 0; y < img.height; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < img.width; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], surface_->format, &r, &g, &b);
      img.pixels[static_cast<size_t>(y * img.width + x)] = {r, g, b, 255};
    }
  }
  return img;
}

bool HeadlessTarget::savePng(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // Without a renderer, the reason kept from construction is passed on.
  if (!renderer_) return fail(error_);
  renderer_->flush();
  if (IMG_SavePNG(surface_, file.c_str()) != 0) return fail(SDL_GetError());
  return true;
}

}  // namespace platform::gfx
