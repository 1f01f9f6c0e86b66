/*
 * Feeds touches, keys, buttons and axes into Input and checks what a game would read, frame by
 * frame. Touch and button events are collected and become visible when the next frame begins, so a
 * test injects first, runs a frame, then compares. A press and its release that arrive together
 * are spread over two frames, so that neither edge is lost. cancelAll() differs: its effect can be
 * read at once. Most tests go through the world's own Input; the last one drives a separate Input
 * with beginFrame().
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
std::string describe(const Input& in) {
  std::string s;
  for (int i = 0; i < in.touchCount(); ++i) {
    const Touch t = in.touch(i);
    // The phase's numeric value is the index, so the names must stay in the order of the
    // enumerators.
    static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    s += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
         std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) + "+" +
         std::to_string(int(t.deltaPosition.x)) + "," + std::to_string(int(t.deltaPosition.y)) + " ";
  }
  return s;
}

struct Step {
  std::function<void(Input&)> inject;
  std::string expected;  // every reported touch: finger:phase@x,y+dx,dy
};

// Steps build on each other: a finger put down in one step is still down in the next unless it was
// lifted or cancelled. A null `inject` is a frame without events.
void runSteps(TestWorld& tw, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].inject) steps[i].inject(tw->input());
    tw.frames(1);
    EXPECT_EQ(describe(tw->input()), steps[i].expected) << "frame " << i;
  }
}
}  // namespace

TEST(Input, TouchPhasesFrameByFrame) {
  TestWorld tw;
  runSteps(tw, {
                   {[](Input& in) {
                      in.touchDown(0, {10, 20});
                    },
                    "0:Began@10,20+0,0 "},
                   {nullptr, "0:Stationary@10,20+0,0 "},
                   {[](Input& in) {
                      // The delta is measured from the last reported position: (15, 22) - (10, 20)
                      // = (5, 2). Repeating the same position in the next step counts as
                      // Stationary.
                      in.touchMove(0, {15, 22});
                    },
                    "0:Moved@15,22+5,2 "},
                   {[](Input& in) {
                      in.touchMove(0, {15, 22});
                    },
                    "0:Stationary@15,22+0,0 "},
                   // Lifted and put down again between two frames: its Ended frame, then a new Began.
                   {[](Input& in) {
                      in.touchUp(0);
                      in.touchDown(0, {30, 30});
                    },
                    "0:Ended@15,22+0,0 "},
                   {nullptr, "0:Began@30,30+0,0 "},
                   {[](Input& in) { in.touchCancel(0); }, "0:Canceled@30,30+0,0 "},
                   {nullptr, ""},
                   // A tap inside one frame (with a slide) still gets its Began frame, then Ended.
                   {[](Input& in) {
                      // The slide is folded into the start: Began already reports the last
                      // position, (6, 7), with no delta.
                      in.touchDown(1, {5, 5});
                      in.touchMove(1, {6, 7});
                      in.touchUp(1);
                    },
                    "1:Began@6,7+0,0 "},
                   {nullptr, "1:Ended@6,7+0,0 "},
                   {nullptr, ""},
               });
  EXPECT_TRUE(tw.logLines().empty());
}

TEST(Input, MultiTouchOrderAndSingleTouchMode) {
  TestWorld tw;
  // On: touches in the order the fingers went down, whatever their ids.
  runSteps(tw, {
                   {[](Input& in) {
                      in.touchDown(5, {1, 1});
                      in.touchDown(3, {2, 2});
                    },
                    "5:Began@1,1+0,0 3:Began@2,2+0,0 "},
                   {[](Input& in) { in.touchUp(5); }, "5:Ended@1,1+0,0 3:Stationary@2,2+0,0 "},
                   {nullptr, "3:Stationary@2,2+0,0 "},
                   // Switching multi-touch off cancels all but the first touch.
                   {[](Input& in) {
                      in.touchDown(7, {4, 4});
                    },
                    "3:Stationary@2,2+0,0 7:Began@4,4+0,0 "},
                   {[](Input& in) {
                      // Multi-touch goes off before the move, so the move to (9, 9) is dropped and
                      // Canceled still reports (4, 4).
                      in.setMultiTouchEnabled(false);
                      in.touchMove(7, {9, 9});
                    },
                    "3:Stationary@2,2+0,0 7:Canceled@4,4+0,0 "},
                   {[](Input& in) { in.touchUp(7); }, "3:Stationary@2,2+0,0 "},
                   // Off: a second finger is ignored for its whole press, even after the first lifts.
                   {[](Input& in) {
                      in.touchDown(8, {6, 6});
                    },
                    "3:Stationary@2,2+0,0 "},
                   {[](Input& in) { in.touchUp(3); }, "3:Ended@2,2+0,0 "},
                   {[](Input& in) {
                      in.touchMove(8, {7, 7});
                    },
                    ""},
                   {[](Input& in) {
                      // No touch is reported at this point, so a fresh press of the finger ignored
                      // so far is accepted as a new touch.
                      in.touchUp(8);
                      in.touchDown(8, {1, 2});
                    },
                    "8:Began@1,2+0,0 "},
                   // A finger that goes down as the reported one ends waits one frame, never lost.
                   {[](Input& in) {
                      in.touchUp(8);
                      in.touchDown(9, {3, 3});
                    },
                    "8:Ended@1,2+0,0 "},
                   {nullptr, "9:Began@3,3+0,0 "},
               });
  // Moves and lifts of cancelled or ignored fingers stay silent: Input must still know that they
  // are down, or it would log them as unknown fingers.
  EXPECT_TRUE(tw.logLines().empty());
}

TEST(Input, PointerEmulatesTheFirstFinger) {
  TestWorld tw;
  Input& in = tw->input();
  struct Expect {
    bool down, held, up;
    Vec2 position;
  };
  auto check = [&](Expect e, const char* when) {
    EXPECT_EQ(in.mouseButtonDown(0), e.down) << when;
    EXPECT_EQ(in.mouseButton(0), e.held) << when;
    EXPECT_EQ(in.mouseButtonUp(0), e.up) << when;
    EXPECT_EQ(in.mousePosition(), Vec3(e.position, 0)) << when;
    EXPECT_FALSE(in.mouseButtonDown(1) || in.mouseButton(1) || in.mouseButtonUp(1)) << when;
    // "Fire1" is the pointer, edges included.
    EXPECT_EQ(in.buttonDown(Input::kFire1), e.down) << when;
    EXPECT_EQ(in.button(Input::kFire1), e.held) << when;
    EXPECT_EQ(in.buttonUp(Input::kFire1), e.up) << when;
  };
  // The id is not 0 on purpose of the rule tested: the pointer goes to the finger that is down
  // first, whatever its number.
  in.touchDown(4, {100, 50});
  tw.frames(1);
  check({true, true, false, {100, 50}}, "down");
  in.touchMove(4, {120, 60});
  in.touchDown(6, {500, 500});         // a second finger does not take the pointer
  in.setButton(Input::kFire1, false);  // nor does anything but the pointer release "Fire1"
  tw.frames(1);
  check({false, true, false, {120, 60}}, "held");
  in.touchUp(4);
  tw.frames(1);
  check({false, false, true, {120, 60}}, "up");
  // Finger 6 is not the pointer, so its move leaves the pointer where finger 4 let go, at (120,
  // 60).
  in.touchMove(6, {510, 500});
  tw.frames(1);
  check({false, false, false, {120, 60}}, "other finger still down");
  // The pointer is free again and goes to the next finger put down, not to finger 6, which has
  // been down all along.
  in.touchDown(2, {7, 8});
  tw.frames(1);
  check({true, true, false, {7, 8}}, "next press");
  // A tap between two frames: down in one frame, up in the next.
  in.touchUp(2);
  // Both fingers are lifted and a frame is run, so the tap below starts with no finger down.
  in.touchUp(6);
  tw.frames(1);
  in.touchDown(1, {9, 9});
  in.touchUp(1);
  tw.frames(1);
  check({true, true, false, {9, 9}}, "tap down");
  tw.frames(1);
  check({false, false, true, {9, 9}}, "tap up");
  // A full-screen ad taking the screen lets go of the pointer too.
  in.touchDown(3, {40, 40});
  // The first frame carries the down edge; the second leaves a plain hold, so the edge seen later
  // comes from cancelAll().
  tw.frames(1);
  tw.frames(1);
  check({false, true, false, {40, 40}}, "held again");
  // No frame runs between this and the check: the release is visible immediately.
  in.cancelAll();
  check({false, false, true, {40, 40}}, "taken by an ad");
}

TEST(Input, KeysAndVirtualButtonsReportEachPressOnce) {
  TestWorld tw;
  Input& in = tw->input();
  // Puts a key and a named button behind the same two calls, so one sequence of presses tests
  // both.
  struct Probe {
    std::function<void(bool)> press;
    std::function<std::array<bool, 3>()> state;  // went down, held, went up
  };
  const std::vector<std::pair<const char*, Probe>> probes = {
      {"back key",
       {[&](bool p) { p ? in.keyDown(Key::Back) : in.keyUp(Key::Back); },
        [&] {
          return std::array<bool, 3>{in.keyDownThisFrame(Key::Back), in.keyHeld(Key::Back),
                                     in.keyUpThisFrame(Key::Back)};
        }}},
      {"Shoot button",
       {[&](bool p) { in.setButton("Shoot", p); },
        [&] {
          return std::array<bool, 3>{in.buttonDown("Shoot"), in.button("Shoot"), in.buttonUp("Shoot")};
        }}},
  };
  using S = std::array<bool, 3>;
  for (const auto& [name, probe] : probes) {
    probe.press(true);
    EXPECT_EQ(probe.state(), (S{false, false, false})) << name << ": nothing before the frame";
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{true, true, false})) << name;
    probe.press(true);  // auto-repeat
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{false, true, false})) << name << ": once per press";
    probe.press(false);
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{false, false, true})) << name;
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{false, false, false})) << name;
    // Pressed and released between two frames: a down frame, then an up frame.
    probe.press(true);
    // The release is held back for a frame. Applied at once, it would hide the press from a game
    // that looks once per frame.
    probe.press(false);
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{true, true, false})) << name << ": quick press";
    tw.frames(1);
    EXPECT_EQ(probe.state(), (S{false, false, true})) << name << ": quick release";
  }
  EXPECT_FALSE(in.keyHeld(Key::Enter));
  EXPECT_FALSE(in.button("Jump"));
}

TEST(Input, AxesAreClampedAndUnknownOnesReadZero) {
  TestWorld tw;
  Input& in = tw->input();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  // Axes can be read as soon as they are set, without a frame in between, and are limited on the
  // way: -3 reads as -1.
  in.setAxis("Horizontal", 0.25f);
  in.setAxis("Vertical", -3);
  EXPECT_EQ(in.axis("Horizontal"), 0.25f);
  EXPECT_EQ(in.axis("Vertical"), -1);
}

TEST(Input, BadEventsAndIndicesAreLoggedNotFatal) {
  TestWorld tw;
  Input& in = tw->input();
  in.touchMove(3, {1, 1});
  in.touchUp(4);
  tw.frames(1);
  EXPECT_EQ(in.touchCount(), 0);
  // An index out of range gives a touch with finger id -1 and logs an error, so this read must
  // come before the log is compared.
  EXPECT_EQ(in.touch(0).fingerId, -1);
  EXPECT_EQ(tw.logLines(), (std::vector<std::string>{"error: Input: finger 3 moved but is not down",
                                                     "error: Input: finger 4 lifted but is not down",
                                                     "error: Input: no touch at index 0 (0 touches)"}));
}

TEST(Input, CancelAllTakesEveryTouchUntilItsFingerLifts) {
  TestWorld tw;
  // An Input apart from the world's own, so that beginFrame() is called just where the test says.
  Input in(tw.world());
  in.touchDown(0, {10, 10});
  // Two frames take the touch past Began, which matters because cancelAll() treats a touch that
  // has just begun differently.
  in.beginFrame();
  in.beginFrame();
  in.cancelAll();  // a held finger ends for the game
  EXPECT_EQ(describe(in), "0:Canceled@10,10+0,0 ");
  EXPECT_TRUE(in.mouseButtonUp(0));
  // The finger is still physically down, but after the cancel its moves bring no touch back until
  // it has been lifted.
  in.touchMove(0, {30, 10});
  in.beginFrame();
  EXPECT_EQ(describe(in), "");
  in.touchUp(0);
  in.beginFrame();
  in.touchDown(0, {40, 40});  // lifted and down again: a new touch
  in.beginFrame();
  EXPECT_EQ(describe(in), "0:Began@40,40+0,0 ");
  in.touchUp(0);
  // One frame reports Ended and the next clears it, so the following press starts from an empty
  // list.
  in.beginFrame();
  in.beginFrame();

  in.touchDown(0, {50, 50});
  in.beginFrame();
  in.cancelAll();  // a touch that only began is never seen at all
  EXPECT_EQ(describe(in), "");
  // The pointer's press is withdrawn along with the touch, without an up edge.
  EXPECT_FALSE(in.mouseButtonDown(0));
  EXPECT_FALSE(in.mouseButtonUp(0));
  EXPECT_FALSE(in.mouseButton(0));
}
