#pragma once
// Drawing of the screen fades (platform/screen_fade.h): an overlay pass above the UI
// (kFadeOverlayOrder) that fills the whole target with each active fade's colour at its level.
namespace platform {
class World;
}

namespace platform::gfx {

class Renderer;

inline constexpr int kFadeOverlayOrder = 200;

void drawScreenFades(World& world, Renderer& target);

}  // namespace platform::gfx
