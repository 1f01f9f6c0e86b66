#pragma once
// Drawing the 3D world through a top-down camera (the billiards table): the camera's background,
// then the ShapeRenderer3D solids lowest top first (ties in scene order), then the world's line
// renderers projected through the camera, in the render system's order. Sprites are the side
// cameras' business and are not drawn here.
#include "platform/gfx/internal/renderer.h"

namespace platform {
class World;
class Camera;
}  // namespace platform

namespace platform::gfx {

void drawTopDown(World& world, const Camera& camera, Renderer& target);

}  // namespace platform::gfx
