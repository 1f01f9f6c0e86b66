/*
 * Draws one frame of a world into an offscreen target and saves it as a PNG, logging one error
 * with the reason and returning false if either setup or saving fails.
 */
#include "platform/gfx/screenshot.h"

#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/log.h"

namespace platform::gfx {

bool writeScreenshot(World& world, const std::filesystem::path& png, int width, int height) {
  HeadlessTarget target(width, height);
  std::string why;
  if (target) {
    drawWorld(world, target.renderer());
    if (target.savePng(png, &why)) return true;
  } else {
    why = target.error();
  }
  log::error("screenshot: cannot write " + png.string() + ": " + why);
  return false;
}

}  // namespace platform::gfx
