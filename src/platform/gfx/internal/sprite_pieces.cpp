#include "platform/gfx/internal/sprite_pieces.h"

#include <algorithm>

namespace platform::gfx {
namespace {

// Splits a length into start inset / middle / end inset for the raster and the drawn rectangle.
struct Span3 {
  int src[4];
  int dst[4];
};

Span3 split(int rasterLen, int drawnLen, int startInset, int endInset) {
  startInset = std::clamp(startInset, 0, rasterLen);
  endInset = std::clamp(endInset, 0, rasterLen - startInset);
  int dStart = startInset, dEnd = endInset;
  if (dStart + dEnd > drawnLen) {
    const int total = dStart + dEnd;
    dStart = drawnLen * dStart / std::max(total, 1);
    dEnd = drawnLen - dStart;
  }
  return {{0, startInset, rasterLen - endInset, rasterLen}, {0, dStart, drawnLen - dEnd, drawnLen}};
}

}  // namespace

std::vector<Piece> spritePieces(SpriteDrawMode mode, int width, int height, int rasterW, int rasterH,
                                const int border[4]) {
  std::vector<Piece> out;
  if (width <= 0 || height <= 0 || rasterW <= 0 || rasterH <= 0) return out;
  switch (mode) {
    case SpriteDrawMode::Simple:
      out.push_back({{0, 0, rasterW, rasterH}, {0, 0, width, height}});
      break;
    case SpriteDrawMode::Sliced: {
      const Span3 xs = split(rasterW, width, border[0], border[2]);
      // Rows run from the top: the top inset first.
      const Span3 ys = split(rasterH, height, border[3], border[1]);
      for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
          Piece p{{xs.src[i], ys.src[j], xs.src[i + 1] - xs.src[i], ys.src[j + 1] - ys.src[j]},
                  {xs.dst[i], ys.dst[j], xs.dst[i + 1] - xs.dst[i], ys.dst[j + 1] - ys.dst[j]}};
          if (!p.src.empty() && !p.dst.empty()) out.push_back(p);
        }
      }
      break;
    }
    case SpriteDrawMode::Tiled:
      for (int bottom = height; bottom > 0; bottom -= rasterH) {
        const int top = std::max(0, bottom - rasterH);
        const int h = bottom - top;
        for (int x = 0; x < width; x += rasterW) {
          const int w = std::min(rasterW, width - x);
          // A cut top row shows the bottom of the tile, a cut last column its left part.
          out.push_back({{0, rasterH - h, w, h}, {x, top, w, h}});
        }
      }
      break;
  }
  return out;
}

}  // namespace platform::gfx
