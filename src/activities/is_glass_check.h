#pragma once
// IsGlassCheck: on every drinkable vessel (a glass, a cup, an ice-cream cone, tag "liquid"): whether
// it holds a drink. Mouths drink it empty; dispensers and teapots fill it.
#include "platform/behaviour.h"

class IsGlassCheck : public platform::Behaviour {
  PLATFORM_COMPONENT(IsGlassCheck)
 public:
  bool isCheckGlass = false;
};
