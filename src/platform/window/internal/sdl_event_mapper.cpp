/*
 * Translates SDL events into touches and keys of Input. Mouse state and the finger map record what
 * is currently down: a down event adds to them, moves and lifts are forwarded only for entries
 * found there, and cancelAll empties both. After a cancel, fingers still on the screen are
 * therefore ignored until they press again.
 */
#include "platform/window/internal/sdl_event_mapper.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/input.h"

namespace platform {
namespace {

// Keys outside this list give nullopt, which handle drops.
std::optional<Key> keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// The centre of the window point's pixel, y flipped.
Vec2 fromWindow(int x, int y, const SdlEventMapper::Geometry& g) {
  // Example: a window 100 points high with 200 pixels has sy = 2, so y = 0 becomes 200 - 0.5 * 2 =
  // 199. A window size of 0 is replaced by 1 to avoid dividing by zero.
  const float sx = float(g.pixelWidth) / float(g.windowWidth > 0 ? g.windowWidth : 1);
  const float sy = float(g.pixelHeight) / float(g.windowHeight > 0 ? g.windowHeight : 1);
  return {(float(x) + 0.5f) * sx, float(g.pixelHeight) - (float(y) + 0.5f) * sy};
}

// Touch y runs downwards from 0 to 1, so y = 0 becomes pixelHeight, the top edge.
Vec2 fromTouch(float x, float y, const SdlEventMapper::Geometry& g) {
  return {x * float(g.pixelWidth), (1 - y) * float(g.pixelHeight)};
}

}  // namespace

// A repeated down for a known finger returns its existing id. With ids 1 and 3 taken, a new finger
// gets 2; id 0 stays reserved for the mouse.
int SdlEventMapper::fingerDown(std::int64_t sdlFinger) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_.emplace(sdlFinger, id);
  return id;
}

void SdlEventMapper::cancelAll(Input& input) {
  if (mouseDown_) input.touchCancel(0);
  mouseDown_ = false;
  for (const auto& [sdl, ours] : fingers_) input.touchCancel(ours);
  fingers_.clear();
}

void SdlEventMapper::handle(const SDL_Event& e, Input& input, const Geometry& g) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return;
      mouseDown_ = true;
      input.touchDown(0, fromWindow(e.button.x, e.button.y, g));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
      input.touchMove(0, fromWindow(e.motion.x, e.motion.y, g));
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
      mouseDown_ = false;
      input.touchUp(0);
      return;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      input.touchDown(fingerDown(e.tfinger.fingerId), fromTouch(e.tfinger.x, e.tfinger.y, g));
      return;
    case SDL_FINGERMOTION:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
        input.touchMove(it->second, fromTouch(e.tfinger.x, e.tfinger.y, g));
      return;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        input.touchUp(it->second);
        // Erased only after touchUp has used the id; from here the id is free for the next finger.
        fingers_.erase(it);
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key reaches Input as one keyDown.
      if (auto key = keyOf(e.key.keysym.sym); key && !e.key.repeat) {
        if (e.type == SDL_KEYDOWN)
          input.keyDown(*key);
        else
          input.keyUp(*key);
      }
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll(input);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      cancelAll(input);
      return;
    default:
      return;
  }
}

}  // namespace platform
