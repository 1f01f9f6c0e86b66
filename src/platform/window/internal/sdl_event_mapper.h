#pragma once
// SdlEventMapper: turns the SDL events of a window into the world's input, the same events that
// replay scripts and tests inject.
//  - Mouse, left button: finger 0 (down, moves while held, up). Mouse events SDL synthesises
//    from touches (which == SDL_TOUCH_MOUSEID) are dropped, so a touch never counts twice.
//  - Touch screens: each finger gets the smallest free id from 1 up while it is down (SDL's own
//    ids are large and device-specific); touches SDL synthesises from the mouse are dropped.
//  - Positions become pixels of the drawable (renderer output) with the origin at the bottom left:
//    mouse coordinates are scaled from window points (high-DPI), touch coordinates from 0..1.
//  - Keys: Escape and the Android back key are Key::Back; Space, arrows, Return / keypad Enter.
//  - Losing the keyboard focus or going to the background cancels every touch still down, so none
//    stays stuck when the lift happens elsewhere.
#include <cstdint>
#include <map>

#include "platform/math.h"

union SDL_Event;

namespace platform {

class Input;

class SdlEventMapper {
 public:
  struct Geometry {
    int windowWidth = 1, windowHeight = 1;  // window coordinates (points)
    int pixelWidth = 1, pixelHeight = 1;    // drawable pixels
  };

  void handle(const SDL_Event& event, Input& input, const Geometry& geometry);
  void cancelAll(Input& input);

 private:
  int fingerDown(std::int64_t sdlFinger);

  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> our finger id
};

}  // namespace platform
