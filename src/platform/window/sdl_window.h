#pragma once
// SdlWindow: the game's window on SDL2: a resizable (or desktop full-screen) window, its renderer
// (accelerated with vsync where the system has one, else SDL's software renderer) and the event
// pump that feeds the world's input (sdl_event_mapper.h). One per process.
//
// Lifetime: the window starts SDL's video and ends SDL (SDL_Quit) when destroyed, so destroy the
// world first: its audio device and everything drawn with this renderer must go before SDL does.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gfx/internal/sdl_renderer.h"
#include "platform/math.h"
#include "platform/window/internal/sdl_event_mapper.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class World;

struct WindowSettings {
  std::string title = "Playhouse";
  int width = 1280, height = 720;  // window size in points; ignored full screen
  bool fullscreen = false;         // desktop full screen (no mode change)
};

class SdlWindow {
 public:
  // Null, with SDL's reason in `error`, when there is no display or no renderer at all.
  static std::unique_ptr<SdlWindow> open(const WindowSettings& settings, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Hands every pending event to the world's input and sets world.screen() to the drawable's
  // pixel size. False once the window has been closed.
  bool pollEvents(World& world);

  // Draws the world's frame shifted by `offset` pixels (a screen shake) and shows it. Does nothing
  // while the window is minimised; returns whether a frame was shown.
  bool present(World& world, Vec2 offset = {0, 0});
  // Draws the world's frame and writes it as a PNG (without showing it).
  bool saveScreenshot(World& world, const std::filesystem::path& png, std::string& error);

  // Whether presents wait for the display's refresh.
  bool vsync() const { return vsync_; }
  const std::string& rendererName() const { return rendererName_; }
  // The system's screen saver and display sleep (SDL disables them while a window is open).
  void setScreenSaverEnabled(bool enabled);

 private:
  SdlWindow() = default;
  void draw(World& world, Vec2 offset);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<gfx::SdlRenderer> renderer_;
  SdlEventMapper events_;
  bool vsync_ = false;
  std::string rendererName_;
  std::string shownScene_;  // the raster cache leaves the art of earlier scenes behind
};

}  // namespace platform
