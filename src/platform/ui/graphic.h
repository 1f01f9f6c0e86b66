#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text). A graphic with
// raycastTarget set catches pointer presses over its screen rectangle (its RectTransform's), which
// also makes the pointer count as over a UI element. A graphic without a RectTransform, or under
// no canvas, has an empty rectangle: it is neither drawn nor hit.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  ScreenRect screenRect() const;
  // The root canvas this graphic draws on, if any.
  const Canvas* canvas() const;
  // The colour to draw: color, tinted by a Button on the same object whose target graphic this is.
  Color displayColor() const;

 protected:
  void onAttached() override;
  void onDetached() override;
};

inline Color operator*(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace platform
