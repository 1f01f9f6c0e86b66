// The window's SDL events become the same input the scripts and tests inject.
#include "platform/window/internal/sdl_event_mapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/test_world.h"

using platform::Key;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using testing_support::TestWorld;

namespace {

// A 640 x 360 window drawn at twice its size (high DPI): 1280 x 720 pixels.
const platform::SdlEventMapper::Geometry kHiDpi{640, 360, 1280, 720};

// The event starts zeroed, so fields not set here read 0. Passing SDL_TOUCH_MOUSEID as which marks
// the event as one SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as shares of the window, 0 to 1 from the top left, unlike the window
// points of mouse events. The default device differs from SDL_MOUSE_TOUCHID, so it counts as a
// touch screen.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero repeat marks a key-down that the system sends again while the key stays held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

class SdlEventMapper : public ::testing::Test {
 protected:
  void send(const SDL_Event& e) { mapper.handle(e, tw->input(), kHiDpi); }
  // All events are handled before the one frame runs, so they count as input of the same frame,
  // and the phases read afterwards belong to it.
  void frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) send(e);
    tw.frames(1);
  }
  std::optional<Touch> touch(int finger) { return tw->input().touchOfFinger(finger); }

  TestWorld tw;
  platform::SdlEventMapper mapper;
};

}  // namespace

TEST_F(SdlEventMapper, TheLeftMouseButtonIsFingerZeroInPixelsFromTheBottomLeft) {
  frame({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50)});
  ASSERT_TRUE(touch(0));
  EXPECT_EQ(touch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(touch(0)->position, Vec2(201, 619)) << "window point (100, 50) is pixel centre (201, 719 - 100)";
  EXPECT_EQ(tw->input().touchCount(), 1) << "a move before the press is no touch";

  frame({mouseMotion(300, 300)});
  EXPECT_EQ(touch(0)->phase, TouchPhase::Moved);
  // Points double to pixels and the y axis flips: x is 300 * 2 + 1 = 601, y is 719 - 600 = 119.
  EXPECT_EQ(touch(0)->position, Vec2(601, 119));

  // Other buttons and touch-synthesised mouse events change nothing.
  frame({mouseButton(SDL_MOUSEBUTTONUP, 300, 300, 0, SDL_BUTTON_RIGHT), mouseMotion(0, 0, SDL_TOUCH_MOUSEID),
         mouseButton(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID)});
  // Stationary shows that neither release ended the touch and that the synthesised move to (0, 0)
  // did not shift it.
  EXPECT_EQ(touch(0)->phase, TouchPhase::Stationary);
  frame({mouseButton(SDL_MOUSEBUTTONUP, 300, 300)});
  EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);
  frame({mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONUP, 5, 5)});
  EXPECT_EQ(tw->input().touchCount(), 0) << "moves and lifts without a press are dropped";
  EXPECT_TRUE(tw.logLines().empty()) << ::testing::PrintToString(tw.logLines());
}

TEST_F(SdlEventMapper, TouchScreenFingersGetSmallStableIds) {
  frame({finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f)});
  // Ids follow the order of touching, not SDL's own numbers: 9001 becomes 1 and 42 becomes 2. Zero
  // stays reserved for the mouse.
  ASSERT_TRUE(touch(1) && touch(2));
  // A share of 0.25 across is 0.25 * 1280 = 320, and 0.25 down is (1 - 0.25) * 720 = 540 from the
  // bottom.
  EXPECT_EQ(touch(1)->position, Vec2(320, 540));
  EXPECT_EQ(touch(2)->position, Vec2(640, 0));
  EXPECT_FALSE(touch(0)) << "a touch is not also a mouse press";

  frame({finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), finger(SDL_FINGERUP, 9001, 0.25f, 0.25f)});
  EXPECT_EQ(touch(2)->position, Vec2(640, 360));
  EXPECT_EQ(touch(1)->phase, TouchPhase::Ended);
  // Finger 42 still holds id 2, so the newcomer must get 1 without disturbing it.
  frame({finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f)});
  ASSERT_TRUE(touch(1)) << "the freed id is taken again";
  EXPECT_EQ(touch(1)->phase, TouchPhase::Began);
  EXPECT_EQ(touch(2)->phase, TouchPhase::Stationary);

  // Touches SDL makes from the mouse are dropped; losing the focus cancels every finger down.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  frame({finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f, SDL_MOUSE_TOUCHID), focus});
  // Cancelled touches are still counted in the frame that cancels them. A count of 3 would mean
  // the touch made from the mouse had slipped through.
  EXPECT_EQ(tw->input().touchCount(), 2);
  EXPECT_EQ(touch(1)->phase, TouchPhase::Canceled);
  EXPECT_EQ(touch(2)->phase, TouchPhase::Canceled);
  // Finger 42 was already cancelled, so its late lift must neither revive the touch nor log
  // anything.
  frame({finger(SDL_FINGERUP, 42, 0.5f, 0.5f)});
  EXPECT_EQ(tw->input().touchCount(), 0);
  EXPECT_TRUE(tw.logLines().empty()) << ::testing::PrintToString(tw.logLines());
}

TEST_F(SdlEventMapper, KeysMapToTheGamesKeys) {
  struct Case {
    SDL_Keycode sym;
    Key key;
  } cases[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_SPACE, Key::Space},
               {SDLK_LEFT, Key::Left},   {SDLK_UP, Key::Up},        {SDLK_KP_ENTER, Key::Enter}};
  // Each key goes through press, repeat and release in separate frames, and is up again before the
  // next case. That matters for Escape and AC_BACK, which share Key::Back.
  for (const Case& c : cases) {
    frame({key(SDL_KEYDOWN, c.sym)});
    EXPECT_TRUE(tw->input().keyDownThisFrame(c.key)) << c.sym;
    frame({key(SDL_KEYDOWN, c.sym, 1)});
    EXPECT_FALSE(tw->input().keyDownThisFrame(c.key)) << "auto-repeat " << c.sym;
    EXPECT_TRUE(tw->input().keyHeld(c.key));
    frame({key(SDL_KEYUP, c.sym)});
    EXPECT_TRUE(tw->input().keyUpThisFrame(c.key)) << c.sym;
  }
  // A key outside the mapping must not fall through to one of the mapped keys.
  frame({key(SDL_KEYDOWN, SDLK_q)});
  for (Key k : {Key::Back, Key::Space, Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter})
    EXPECT_FALSE(tw->input().keyHeld(k));
}
