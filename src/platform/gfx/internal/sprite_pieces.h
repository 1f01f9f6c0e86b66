#pragma once
// How a sliced or tiled sprite is cut into pieces of its raster. All rectangles are pixels in the
// frame of the drawn rectangle (origin top left, y down), before any mirroring or turning.
#include <vector>

#include "platform/gfx/internal/renderer.h"
#include "platform/sprite_renderer.h"

namespace platform::gfx {

struct Piece {
  PixelRect src;  // part of the sprite's raster
  PixelRect dst;  // where it lands inside the drawn rectangle
};

// mode Sliced: the raster (rasterW x rasterH) has insets border = {left, bottom, right, top}
// pixels; corners keep their size (shrunk evenly when the drawn size is smaller than the two
// insets), edges stretch along one axis, the middle along both.
// mode Tiled: whole rasters repeat from the bottom left; the last column and top row are cut.
// mode Simple: one piece, the raster drawn over the whole rectangle.
std::vector<Piece> spritePieces(SpriteDrawMode mode, int width, int height, int rasterW, int rasterH,
                                const int border[4]);

}  // namespace platform::gfx
