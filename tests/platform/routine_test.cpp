/*
 * Steps coroutine sequences and delayed calls through a World by hand, in frames of 1/60 s, so
 * that waits become countable frames. The components append to a log as their sequences advance,
 * and joined() flattens it, so one comparison checks both which steps ran and in what order.
 */
#include <gtest/gtest.h>

#include "platform/world.h"

using namespace platform;

namespace {
struct Sequencer : Behaviour {
  PLATFORM_COMPONENT(Sequencer)
  std::vector<std::string> log;
  Routine game() {
    log.push_back("begin");
    co_await waitSeconds(0.05);
    log.push_back("game");
    co_await nextFrame();
    log.push_back("frame");
  }
  Routine real() {
    co_await waitRealSeconds(0.1);
    log.push_back("real");
  }
  Routine stopsItself() {
    log.push_back("a");
    co_await nextFrame();
    // Ends this very sequence too: the coroutine runs on to its next co_await and is not resumed
    // from there.
    stopAllRoutines();
    co_await nextFrame();
    log.push_back("never");
  }
};

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& e : v) s += e + " ";
  return s;
}
}  // namespace

TEST(Routine, RunsAtOnceToFirstWaitThenResumesOnGameTime) {
  World w;
  auto& s = w.createObject("s").addComponent<Sequencer>();
  s.startRoutine(s.game());
  EXPECT_EQ(joined(s.log), "begin ");
  w.frame(1.0 / 60);
  w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "begin ");
  w.frame(1.0 / 60);  // 0.05 s of game time have passed
  EXPECT_EQ(joined(s.log), "begin game ");
  w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "begin game frame ");
  EXPECT_EQ(s.runningRoutines(), 0);
}

TEST(Routine, RealTimeWaitsIgnoreTimeScaleAndGameWaitsFreeze) {
  World w;
  auto& s = w.createObject("s").addComponent<Sequencer>();
  // With game time frozen, 12 frames still pass 0.2 s of real time, enough for the 0.1 s wait in
  // real(). Later, three frames use up the 0.05 s in game() and a fourth passes its nextFrame().
  w.time().timeScale = 0;
  s.startRoutine(s.game());
  s.startRoutine(s.real());
  for (int i = 0; i < 12; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "begin real ");
  w.time().timeScale = 1;
  for (int i = 0; i < 4; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "begin real game frame ");
}

TEST(Routine, StopAllFromInsideAndDeactivationStopSequences) {
  World w;
  GameObject& o = w.createObject("s");
  auto& s = o.addComponent<Sequencer>();
  s.startRoutine(s.stopsItself());
  for (int i = 0; i < 4; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "a ");
  s.log.clear();
  s.startRoutine(s.game());
  o.setActive(false);
  EXPECT_EQ(s.runningRoutines(), 0);
  // Reactivation must not revive the dropped sequence; ten frames would be ample for its 0.05 s
  // wait.
  o.setActive(true);
  for (int i = 0; i < 10; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(joined(s.log), "begin ");
  // An inactive object cannot start sequences.
  o.setActive(false);
  // Evaluating s.game() alone must log nothing either: the body first runs when startRoutine
  // accepts it.
  s.startRoutine(s.game());
  EXPECT_EQ(joined(s.log), "begin ");
}

TEST(Routine, ScheduledCallsRunOnceAndCancel) {
  World w;
  auto& s = w.createObject("s").addComponent<Sequencer>();
  int a = 0, b = 0;
  s.invoke("a", 0.1, [&] { ++a; });
  s.invoke("b", 0.1, [&] { ++b; });
  EXPECT_TRUE(s.isInvoking("b"));
  s.cancelInvoke("b");
  for (int i = 0; i < 30; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  s.invoke("a", 0.1, [&] { ++a; });
  s.cancelInvoke();
  for (int i = 0; i < 30; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(a, 1);
}

namespace {
struct Restarter : Behaviour {
  PLATFORM_COMPONENT(Restarter)
  std::vector<std::string> log;
  Routine first() {
    co_await nextFrame();
    stopAllRoutines();
    // first() is still executing here although it has been stopped; the stop must not carry over
    // to second(), started after it.
    startRoutine(second());
    co_await nextFrame();
    log.push_back("first resumed");
  }
  Routine second() {
    log.push_back("second began");
    co_await nextFrame();
    log.push_back("second resumed");
  }
};
}  // namespace

TEST(Routine, ASequenceStartedRightAfterStopAllKeepsRunning) {
  World w;
  auto& r = w.createObject("r").addComponent<Restarter>();
  r.startRoutine(r.first());
  for (int i = 0; i < 4; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(joined(r.log), "second began second resumed ");
}

TEST(Routine, ACallThatReschedulesItselfAtOnceRunsOncePerFrame) {
  World w;
  auto& s = w.createObject("s").addComponent<Sequencer>();
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    // A zero delay must mean the next frame; run again within the same frame, the call would loop
    // without end.
    s.invoke("again", 0, again);
  };
  s.invoke("again", 0, again);
  for (int i = 0; i < 3; ++i) w.frame(1.0 / 60);
  EXPECT_EQ(calls, 3);
}
