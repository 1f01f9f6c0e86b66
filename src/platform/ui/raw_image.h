#pragma once
// RawImage: a whole texture, by asset name, stretched over its rectangle (photos, render targets).
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

class RawImage final : public Graphic {
  PLATFORM_COMPONENT(RawImage)
 public:
  std::string texture;  // asset name; empty draws a plain rectangle of the colour
};

}  // namespace platform
