/*
 * Lays a full-target rectangle over the frame for each enabled fade that has any opacity, so
 * several fades at once blend over one another.
 */
#include "platform/gfx/internal/fade_painter.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/gfx/internal/renderer.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/screen_fade.h"
#include "platform/world.h"

namespace platform::gfx {
namespace {
const OverlayPass fadePass(kFadeOverlayOrder, drawScreenFades);
}

void drawScreenFades(World& world, Renderer& target) {
  for (const ScreenFade* fade : world.findObjectsOfType<ScreenFade>()) {
    // The level scales the colour's own alpha: 0.8 at level 0.5 gives 0.4, and a level of 3 counts
    // as 1.
    const float alpha = fade->color.a * std::clamp(fade->level, 0.0f, 1.0f);
    if (!fade->enabled() || !(alpha > 0)) continue;  // NaN levels draw nothing
    Color c = fade->color;
    c.a = alpha;
    target.fillRect({0, 0, target.width(), target.height()}, c);
  }
}

}  // namespace platform::gfx
