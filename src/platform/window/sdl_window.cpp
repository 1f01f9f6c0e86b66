#include "platform/window/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/internal/world_painter.h"
#include "platform/world.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace platform {
namespace {

constexpr int kMinimumWidth = 320, kMinimumHeight = 180;

// LeakSanitizer checks at exit. Blocks that system libraries (the GL driver, X) hold in their own
// globals look leaked once SDL unloads those libraries, and the report can no longer name them.
// Sanitizer builds therefore keep every library loaded until exit; real leaks in them still show,
// by name (scripts/lsan.supp lists the known ones). Other builds unload as usual.
void keepLibrariesLoadedForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);  // one more reference, never dropped
#endif
}

// Without a GPU the system's OpenGL is itself a software rasteriser (Mesa's llvmpipe): its LLVM
// JIT adds about 90 MB of resident memory and its shader compiles add to start-up, and here it drew
// several times slower than SDL's own software renderer on the window's framebuffer, which is then
// used instead. A GPU shows as a kernel device node; SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still decide over these defaults. Only on X11,
// whose window framebuffer SDL draws to without OpenGL (SDL 2's Wayland driver has none of its own).
void preferSoftwareRenderingWithoutGpu(const std::string& videoDriver) {
  if (videoDriver != "x11") return;
  std::error_code ec;
  if (std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec)) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings, std::string& error) {
  // Touches arrive as touches only; the mapper drops any synthesised mouse events as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // With neither an X nor a Wayland display named there is nothing to show a window on; asking SDL
  // would only print its probes' complaints. A driver named in SDL_VIDEODRIVER is still tried.
  const bool driverNamed = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driverNamed && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    error = "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // A display that cannot be reached leaves SDL on a video driver that draws nowhere; a window nobody
  // can see is no window, unless that driver was asked for by name (as the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !driverNamed) {
    error = "no display found; SDL offers only its invisible '" + driver + "' video driver";
    SDL_Quit();
    return nullptr;
  }
  preferSoftwareRenderingWithoutGpu(driver);
  std::unique_ptr<SdlWindow> w(new SdlWindow);  // from here on its destructor ends SDL
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, kMinimumWidth, kMinimumHeight);
  w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->sdl_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->sdl_, &info);
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  w->rendererName_ = info.name ? info.name : "unknown";
  w->renderer_ = std::make_unique<gfx::SdlRenderer>(w->sdl_);
  return w;
}

SdlWindow::~SdlWindow() {
  keepLibrariesLoadedForLeakCheck();
  renderer_.reset();  // its textures belong to sdl_
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool SdlWindow::pollEvents(World& world) {
  SdlEventMapper::Geometry g;
  auto measure = [&] {
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    SDL_GetRendererOutputSize(sdl_, &g.pixelWidth, &g.pixelHeight);
  };
  measure();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      open = false;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) measure();
    events_.handle(e, world.input(), g);
  }
  // A minimised window may report nothing to draw on; the screen keeps its last size then.
  if (g.pixelWidth > 0 && g.pixelHeight > 0) {
    world.screen().width = g.pixelWidth;
    world.screen().height = g.pixelHeight;
  }
  return open;
}

void SdlWindow::draw(World& world, Vec2 offset) {
  if (world.activeSceneName() != shownScene_) {
    shownScene_ = world.activeSceneName();
    renderer_->cache().sceneChanged();
  }
  if (offset == Vec2{0, 0}) {
    SDL_RenderSetViewport(sdl_, nullptr);
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const SDL_Rect shifted{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                           w, h};
    SDL_RenderSetViewport(sdl_, &shifted);
  }
  gfx::drawWorld(world, *renderer_);
}

bool SdlWindow::present(World& world, Vec2 offset) {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
  draw(world, offset);
  renderer_->present();
  return true;
}

bool SdlWindow::saveScreenshot(World& world, const std::filesystem::path& png, std::string& error) {
  draw(world, {0, 0});
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
  const bool ok =
      shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_XRGB8888, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, png.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

void SdlWindow::setScreenSaverEnabled(bool enabled) {
  if (enabled)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

}  // namespace platform
