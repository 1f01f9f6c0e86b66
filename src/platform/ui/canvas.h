#pragma once
// Canvas: a screen-space overlay that UI elements below it in the hierarchy are laid out on and
// drawn to. The root canvas (one with no Canvas above it) covers the whole screen; its own
// RectTransform, if any, is ignored. A Canvas below another one only groups: it is laid out like
// any element, draws in its root canvas's order, and hides its subtree while disabled.
//
// Scale factor, "scale with screen size": s = 2 ^ lerp(log2(W / refW), log2(H / refH), match), so
// 0 matches the width, 1 the height and 0.5 blends them in log space. One reference unit is s pixels.
//
// Draw and hit order, back to front: root canvases by sortingOrder (ties in scene order); within a
// canvas, hierarchy order (children over their parent, later siblings over earlier ones). Every
// canvas draws above all sprites.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Graphic;
class World;

class Canvas final : public Component {
  PLATFORM_COMPONENT(Canvas)
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  // Game code moves canvases between sorting layers along with the sprites of their object; an
  // overlay canvas draws above all sprites whatever its layer.
  std::string sortingLayer = "Default";

  // Of the root canvas above (or at) this one, for the world's current screen.
  float scaleFactor() const;
  // 1 for a degenerate screen or reference size.
  static float scaleFactorFor(Vec2 screen, Vec2 reference, float match);

  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  // The root canvas's layout: the screen, in reference units.
  RectLayout layout() const;

  // Every graphic to draw this frame, back to front: enabled, on an active object, below an
  // enabled chain of canvases. Use the pointers at once; they are not kept anywhere.
  static std::vector<Graphic*> drawOrder(World& world);

 protected:
  void onAttached() override;
  void onDetached() override;
};

}  // namespace platform
