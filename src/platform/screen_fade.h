#pragma once
// ScreenFade: a veil of one colour over the whole frame, world and UI alike, at `level` from 0
// (clear) to 1 (opaque, times the colour's own alpha). The game's screen fader keeps one on its
// object and sets the level; the veil lives and dies with that object, so a scene without a fader
// never starts dark. Drawn last of all (gfx/fade_painter.h), while enabled and active; several
// draw in scene order.
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class ScreenFade final : public Component {
  PLATFORM_COMPONENT(ScreenFade)
 public:
  Color color{0, 0, 0, 1};
  float level = 0;
};

}  // namespace platform
