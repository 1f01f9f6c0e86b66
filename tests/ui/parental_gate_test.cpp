/*
 * Checks the grown-up gate from the outside: Guard is given an action that counts its runs, the
 * gate is answered, dismissed or replaced through real taps and keys, and the counters, the log
 * and the scene's objects are compared. The fixture's scene button counts touches that get past
 * the gate. The last test makes its own worlds instead of using the fixture, because it needs a
 * fresh start for each clock time.
 */
#include "ui/parental_gate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "platform/app_services.h"
#include "platform/input.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/ui_tap.h"
#include "support/test_world.h"

using testing_support::passGate;
using testing_support::tapUi;
using testing_support::TestWorld;

namespace {

// A scene with a full-screen button under the gate, so a touch that leaks through shows.
class ParentalGateTest : public ::testing::Test {
 protected:
  // Anchors at 0 and 1 with a zero size delta stretch the button over the whole canvas, so a touch
  // that passes the gate hits it wherever it lands.
  ParentalGateTest() {
    platform::GameObject& canvas = tw->createObject("SceneCanvas");
    canvas.addComponent<platform::Canvas>();
    platform::GameObject& under = tw->createObject("UnderButton", &canvas.transform());
    auto& rect = under.addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    under.addComponent<platform::Image>();
    under.addComponent<platform::Button>().onClick.push_back([this] { ++underClicks; });
    tw.frames(1);
  }

  // The frame after Guard lets the new pop-up settle before a test taps it.
  void guard() {
    ParentalGate::Guard(tw.world(), [this] { ++passed; });
    tw.frames(1);
  }

  TestWorld tw;
  int passed = 0;
  int underClicks = 0;
};

}  // namespace

// The single scene click at the end proves two things: none of the three key taps leaked through,
// and the scene takes touches again once the gate is gone.
TEST_F(ParentalGateTest, RightDigitsInOrderRunTheActionOnceAndCloseTheGate) {
  guard();
  ASSERT_TRUE(ParentalGate::instance);
  passGate(tw);
  EXPECT_EQ(passed, 1);
  EXPECT_TRUE(tw.logged("Parental gate passed"));
  EXPECT_EQ(tw->find("ParentalGate"), nullptr);
  EXPECT_FALSE(ParentalGate::instance);

  // Tapping where the keys were reaches the scene again and never repeats the action.
  tapUi(tw, "UnderButton");
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(underClicks, 1);
  EXPECT_FALSE(tw->settings().hasKey(ParentalGate::kOffKey));
}

TEST_F(ParentalGateTest, WrongDigitOrCloseRunsNothingAndSetsNoKey) {
  enum class Step { WrongKey, CloseButton, BackKey };
  struct Case {
    const char* what;
    int rightFirst;  // correct digits entered before the wrong step
    Step step;
    const char* line;
  };
  for (const Case& c : {Case{"wrong first key", 0, Step::WrongKey, "Parental gate failed"},
                        Case{"wrong last key", 2, Step::WrongKey, "Parental gate failed"},
                        Case{"closed at once", 0, Step::CloseButton, "Parental gate closed"},
                        Case{"closed half-way", 1, Step::CloseButton, "Parental gate closed"},
                        Case{"back key at once", 0, Step::BackKey, "Parental gate closed"},
                        Case{"back key half-way", 2, Step::BackKey, "Parental gate closed"}}) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so the counter and the log start afresh for each; otherwise a
    // line from an earlier case would satisfy the check. underClicks is left to add up, and its
    // check after the loop covers every case.
    passed = 0;
    tw.clearLog();
    guard();
    ASSERT_TRUE(ParentalGate::instance);
    const std::vector<int> asked = ParentalGate::instance->sequence();
    for (int i = 0; i < c.rightFirst; ++i) tapUi(tw, "GateKey" + std::to_string(asked[i]));
    EXPECT_EQ(ParentalGate::instance->entered(), c.rightFirst);
    if (c.step == Step::CloseButton) {
      tapUi(tw, "GateClose");
    } else if (c.step == Step::BackKey) {
      tw->input().keyDown(platform::Key::Back);
      tw.frames(1);
      tw->input().keyUp(platform::Key::Back);
      tw.frames(1);
    } else {
      // For example, 4 gives 5 and 9 gives 1. The result may be a digit already entered, which is
      // still wrong at this position.
      const int wrong = asked[c.rightFirst] % 9 + 1;  // a digit 1..9 other than the one asked for
      tapUi(tw, "GateKey" + std::to_string(wrong));
    }
    EXPECT_TRUE(tw.logged(c.line));
    EXPECT_EQ(tw->find("ParentalGate"), nullptr);
    EXPECT_EQ(passed, 0);
  }
  EXPECT_EQ(underClicks, 0);
  EXPECT_FALSE(tw->settings().hasKey(ParentalGate::kOffKey));
}

TEST_F(ParentalGateTest, SwitchedOffRunsTheActionAtOnceWithoutAPopUp) {
  // Both the replay flag and the key are needed for the gate to be skipped.
  tw->app().setReplayRun(true);
  tw->settings().setInt(ParentalGate::kOffKey, 1);
  ParentalGate::Guard(tw.world(), [this] { ++passed; });
  // Checked before any frame runs: the action has to run inside Guard itself.
  EXPECT_EQ(passed, 1);
  tw.frames(1);
  EXPECT_EQ(tw->find("ParentalGate"), nullptr);
  EXPECT_FALSE(tw.logged("Parental gate opened"));
}

TEST_F(ParentalGateTest, TheOffKeyInThePlayersSettingsIsIgnoredOutsideReplayRuns) {
  // The values cover the usual 1, another positive number and a negative one. Each round closes
  // its gate, so the next starts without one.
  for (int value : {1, 7, -1}) {
    SCOPED_TRACE(value);
    tw->settings().setInt(ParentalGate::kOffKey, value);
    tw.clearLog();
    ParentalGate::Guard(tw.world(), [this] { ++passed; });
    tw.frames(1);
    EXPECT_EQ(passed, 0);
    EXPECT_NE(tw->find("ParentalGate"), nullptr);
    EXPECT_TRUE(tw.logged("Parental gate: ParentalGateOff is honoured only in headless replay runs"));
    tapUi(tw, "GateClose");
    EXPECT_EQ(tw->find("ParentalGate"), nullptr);
  }
}

TEST_F(ParentalGateTest, CoversTheSceneAndWorksWhileTimeStands) {
  // With the time scale at 0 frames still run but game time stands, so the gate's opening and its
  // keys must not depend on scaled time.
  tw->time().timeScale = 0;
  guard();
  // The dimmed layer around the panel takes the touch meant for the scene.
  tw->input().touchDown(0, {20, 20});
  tw.frames(1);
  tw->input().touchUp(0);
  tw.frames(1);
  EXPECT_EQ(underClicks, 0);
  passGate(tw);
  EXPECT_EQ(passed, 1);
}

// The first action must be dropped, not queued: answering the second gate leaves `first` at 0. Two
// "opened" lines show that the second request made a gate of its own.
TEST_F(ParentalGateTest, ANewRequestReplacesTheOpenGate) {
  int first = 0;
  ParentalGate::Guard(tw.world(), [&first] { ++first; });
  tw.frames(1);
  guard();
  EXPECT_EQ(tw.countLogged("Parental gate opened"), 2);
  passGate(tw);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(tw->find("ParentalGate"), nullptr);
}

TEST_F(ParentalGateTest, AsksForThreeDifferentDigitsThatChangeFromGateToGate) {
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 12; ++i) {
    guard();
    const std::vector<int> asked = ParentalGate::instance->sequence();
    // Comparing the prompt with the sequence also backs up passGate, which answers from the prompt
    // alone.
    EXPECT_EQ(testing_support::gateDigitsFromPrompt(tw), asked);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 3u);
    for (int d : asked) EXPECT_TRUE(d >= 1 && d <= 9) << d;
    seen.insert(asked);
    tapUi(tw, "GateClose");
  }
  // Three different digits from 1 to 9 in order make 9 * 8 * 7 = 504 sequences, so a repeat can
  // happen by chance; at least 7 distinct ones in 12 leaves room for that.
  EXPECT_GT(seen.size(), 6u);
}

TEST(ParentalGate, TheSameGameSeedAsksDifferentlyAtDifferentMoments) {
  // Every launch starts the game's generator from the same seed; the question must not repeat.
  std::set<std::vector<int>> seen;
  // Each round makes a new world, which resets the global state, and sets the clock before Guard,
  // so the minute is what differs between rounds. At least 4 of the 6 sequences must be distinct.
  for (int minute = 0; minute < 6; ++minute) {
    TestWorld tw;
    tw->app().setClock(
        [minute] { return platform::AppServices::TimePoint{} + std::chrono::minutes(minute); });
    ParentalGate::Guard(tw.world(), [] {});
    seen.insert(ParentalGate::instance->sequence());
  }
  EXPECT_GT(seen.size(), 3u);
}
