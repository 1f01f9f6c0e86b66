#pragma once
// Image: a sprite (or a plain rectangle of its colour when the sprite is empty) stretched over its
// rectangle. Sliced images keep the sprite's borders unscaled; filled images show fillAmount of it.
// Hit-testing always uses the whole rectangle, whatever the fill.
#include "platform/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  PLATFORM_COMPONENT(Image)
 public:
  // Sprites are sized in world units; one world unit is this many reference units of UI.
  static constexpr float kPixelsPerUnit = 100;

  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1 (drawn clamped)
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite (sizeDelta = sprite size x kPixelsPerUnit); no sprite: no change.
  void setNativeSize();
};

}  // namespace platform
