#pragma once
// GraphicRegistry: the world's list of UI graphics, kept by the graphics themselves (attach and
// detach) so that drawing and hit tests never walk the scene. The order (Canvas::drawOrder's rules)
// is worked out again only after a graphic or canvas came or went, or an object was (de)activated,
// re-parented or moved among its siblings; enabled flags and root canvas sorting orders are read on
// every use, since the game sets them as plain fields.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform {

class Canvas;
class Graphic;

class GraphicRegistry {
 public:
  void add(Graphic& graphic);
  void remove(Graphic& graphic);
  // A canvas came or went: the canvases above a graphic may differ.
  void canvasesChanged() { ++stamp_; }

  // Every graphic to draw, back to front.
  std::vector<Graphic*> drawOrder();
  // The top-most drawn raycast target whose screen rectangle holds the pixel, or nullptr.
  Graphic* raycastTop(Vec2 pixel);

 private:
  struct Entry {
    Graphic* graphic;
    const Canvas* root;      // the top-most canvas above; its sorting order orders whole canvases
    std::uint32_t canvases;  // first of this graphic's canvases in canvases_ (nearest first)
    std::uint32_t canvasCount;
    std::uint32_t rank;  // scene order: roots in order, depth first, components in order
    int order;           // root->sortingOrder when last sorted
  };
  void refresh();
  void rebuild();
  bool drawn(const Entry& e) const;

  std::vector<Graphic*> members_;
  std::vector<Entry> entries_;  // back to front
  std::vector<const Canvas*> canvases_;
  std::uint64_t stamp_ = 1;
  std::uint64_t builtStamp_ = 0;
  std::uint64_t builtHierarchy_ = 0;
};

}  // namespace platform
