#pragma once
// HeadlessTarget: an off-screen frame of width x height pixels drawn by SDL's software renderer on
// a plain surface. It needs no display and no video driver, so tests, replay runs and screenshots
// draw exactly what the window would.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/asset_path.h"
#include "platform/gfx/image.h"
#include "platform/gfx/internal/sdl_renderer.h"

struct SDL_Surface;

namespace platform::gfx {

class HeadlessTarget {
 public:
  HeadlessTarget(int width, int height, std::filesystem::path assetRoot = platform::assetRoot(),
                 std::filesystem::path fontDir = systemFontDir());
  ~HeadlessTarget();
  HeadlessTarget(const HeadlessTarget&) = delete;
  HeadlessTarget& operator=(const HeadlessTarget&) = delete;

  // False when the frame could not be made (bad size, out of memory); error() says why.
  explicit operator bool() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  SdlRenderer& renderer() { return *renderer_; }
  // The pixels drawn so far (queued drawing is flushed first).
  Image image();
  bool savePng(const std::filesystem::path& file, std::string* error = nullptr);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string error_;
};

}  // namespace platform::gfx
