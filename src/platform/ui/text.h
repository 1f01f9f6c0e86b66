#pragma once
// Text: a string drawn in DejaVu Sans inside its rectangle (lines break at "\n", words wrap at
// the rectangle's width, alignment places the lines). Like the other graphics it is a raycast
// target by default, so a label over a button catches the press for that button (the event goes
// up to the Button) and counts as UI under the pointer; clear raycastTarget for decorative text.
// Its colour starts dark grey, as labels usually are.
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
  PLATFORM_COMPONENT(Text)
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  int fontSize = 14;  // reference units
  bool bold = false;  // DejaVu Sans Bold
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform
