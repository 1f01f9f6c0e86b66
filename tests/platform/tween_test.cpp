/*
 * Steps tweens through frames of 1/60 s and follows their life: the start values are read when a
 * tween begins, each advance passes on eased progress, and completion is reported once after the
 * last step. Kills, pauses, delays, loops, time scale and dying targets each interrupt that path
 * in their own way. Transforms serve where a pose matters, and turn() on a Dial where the bare
 * progress is enough. Handles are often used after their tween has ended, when they must do
 * nothing.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
// A plain engine object, not part of any scene: the generic tween target.
struct Dial : Object {
  // Starts outside the 0 to 1 range of progress, so a dial that was never stepped stands out.
  float value = -1;
};

// The outer function runs when the tween begins and returns the step function, which stores the
// progress in the dial. The step keeps a reference to d and the steps pointer. The counter must
// therefore outlive the stepping, while destroying d ends the tween.
TweenHandle turn(World& w, Dial& d, float duration, int* steps = nullptr) {
  return w.tweens().add(d, duration, [&d, steps] {
    return [&d, steps](float p) {
      d.value = p;
      if (steps) ++*steps;
    };
  });
}
}  // namespace

TEST(Tween, MoveCompletesOnceOnItsLastFrameExactlyAtTheEnd) {
  TestWorld tw;
  Transform& t = tw->createObject("box").transform();
  t.setPosition({1, 1, 0});
  int done = 0;
  TweenHandle h = tweens::moveTo(t, {0.3f, -2.7f, 0}, 0.5f).onComplete([&] { ++done; });
  t.setPosition({0.1f, 0.3f, 0});  // start values are read when the tween starts
  tw.frames(15);
  // Default easing: OutQuad at half time is three quarters of the way.
  EXPECT_NEAR(t.position().x, 0.1f + 0.75f * 0.2f, 1e-4);
  EXPECT_NEAR(t.position().y, 0.3f + 0.75f * -3.0f, 1e-4);
  tw.frames(14);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(h.isPlaying());
  tw.frames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(done, 1);
  // Compared exactly: the last step must land on the end value with no rounding left over.
  EXPECT_EQ(t.position(), Vec3(0.3f, -2.7f, 0));
  tw.frames(5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(tw->tweens().activeCount(), 0);
}

TEST(Tween, DelayWaitsThenRunsTheFullDuration) {
  TestWorld tw;
  Transform& t = tw->createObject("box").transform();
  int done = 0;
  tweens::localMoveTo(t, {6, 0, 0}, 0.5f).setDelay(0.25f).setEase(Ease::Linear).onComplete([&] { ++done; });
  // The delay of 0.25 s is 15 frames, so after 14 the tween is still waiting.
  tw.frames(14);
  EXPECT_EQ(t.localPosition().x, 0);
  t.setLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
  // One frame ends the delay and 15 are half of the 30 that follow: halfway from 2 to 6 is 4.
  tw.frames(1 + 15);
  EXPECT_NEAR(t.localPosition().x, 4, 1e-4);
  tw.frames(14);
  EXPECT_EQ(done, 0);
  tw.frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t.localPosition().x, 6);
}

TEST(Tween, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  TestWorld tw;
  Transform& a = tw->createObject("a").transform();
  Transform& b = tw->createObject("b").transform();
  Transform& c = tw->createObject("c").transform();
  int doneA = 0, doneB = 0, doneC = 0;
  TweenHandle ha = tweens::moveXTo(a, 10, 1).onComplete([&] { ++doneA; });
  TweenHandle hb = tweens::moveXTo(b, 10, 1).onComplete([&] { ++doneB; });
  TweenHandle hc = tweens::scaleTo(c, 3.0f, 1).setDelay(5).onComplete([&] { ++doneC; });
  tw.frames(10);
  const float aStopped = a.position().x;
  ha.kill();
  hb.kill(true);
  c.setLocalScale(Vec3(2));
  hc.kill(true);  // still in its delay: it starts, ends and completes at once
  EXPECT_EQ(b.position().x, 10);
  EXPECT_EQ(c.localScale(), Vec3(3));
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(doneC, 1);
  // Long enough for a's tween to have finished if the kill had not ended it.
  tw.frames(60);
  EXPECT_EQ(a.position().x, aStopped);
  EXPECT_EQ(doneA, 0);
  // Dead handles are harmless.
  for (TweenHandle* h : {&ha, &hb, &hc}) {
    h->kill(true);
    h->play();
    h->setLoops(3).setDelay(1).onComplete([&] { ++doneA; });
    EXPECT_FALSE(h->isActive());
  }
  // One completion each from b and c. A callback accepted by a dead handle would raise the sum.
  EXPECT_EQ(doneA + doneB + doneC, 2);
  // A handle that never had a tween must behave like a dead one.
  TweenHandle never;
  never.kill(true);
  EXPECT_FALSE(never.isPlaying());
}

TEST(Tween, PauseAllAndPlayAllReachOnlyTheTargetsTweens) {
  TestWorld tw;
  Transform& a = tw->createObject("a").transform();
  Transform& b = tw->createObject("b").transform();
  TweenHandle move = tweens::moveXTo(a, 1, 0.5f).setEase(Ease::Linear);
  tweens::scaleTo(a, 2.0f, 0.5f).setEase(Ease::Linear);
  tweens::moveXTo(b, 1, 0.5f).setEase(Ease::Linear);
  tw.frames(15);
  // The result counts the tweens that this call paused, so repeating it gives 0.
  EXPECT_EQ(tw->tweens().pauseAll(a), 2);
  EXPECT_EQ(tw->tweens().pauseAll(a), 0);  // already paused
  const Vec3 pausedAt = a.position();
  tw.frames(30);
  EXPECT_EQ(a.position(), pausedAt);
  EXPECT_FALSE(move.isPlaying());
  EXPECT_TRUE(move.isActive());
  EXPECT_TRUE(tw->tweens().isTweening(a));
  EXPECT_EQ(b.position().x, 1);  // b ran on and finished
  EXPECT_FALSE(tw->tweens().isTweening(b));
  EXPECT_EQ(tw->tweens().playAll(a), 2);
  // 15 frames ran before the pause, so these make 29 of 30; the paused ones do not count.
  tw.frames(14);
  EXPECT_NEAR(a.position().x, 29.0f / 30, 1e-4);
  tw.frames(1);
  EXPECT_EQ(a.position().x, 1);
  EXPECT_EQ(a.localScale(), Vec3(2));
  EXPECT_EQ(tw->tweens().activeCount(), 0);
}

TEST(Tween, DestroyedTargetStopsTweenWithoutStepOrCompletion) {
  TestWorld tw;
  GameObject& box = tw->createObject("box");
  int steps = 0, done = 0;
  TweenHandle h =
      tw->tweens().add(box.transform(), 1, [&] { return [&](float) { ++steps; }; }).onComplete([&] {
        ++done;
      });
  auto dial = std::make_unique<Dial>();
  int dialSteps = 0;
  TweenHandle hd = turn(tw.world(), *dial, 1, &dialSteps).onComplete([&] { ++done; });
  tw.frames(5);
  EXPECT_EQ(steps, 5);
  tw->destroy(box);  // marked now, deleted at the end of the frame: no step in between either
  // Unlike the box, the dial is freed at once, and its step function still refers to it, so that
  // step must not run again.
  dial.reset();
  EXPECT_FALSE(h.isActive());
  EXPECT_FALSE(hd.isActive());
  // Even a kill that asks for completion must neither step nor complete once the target is gone.
  h.kill(true);
  hd.kill(true);
  tw.frames(90);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(dialSteps, 5);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tw->tweens().activeCount(), 0);
}

TEST(Tween, CompletionStepsMayKillAndChainTweensOfTheirOwnTarget) {
  TestWorld tw;
  Transform& t = tw->createObject("box").transform();
  // Each entry carries its frame number, so order and timing are checked together.
  std::vector<std::string> journal;
  auto note = [&](const std::string& what) {
    journal.push_back(what + "@" + std::to_string(tw->time().frameCount));
  };
  tweens::moveXTo(t, 1, 0.1f).onComplete([&] {
    note("first");
    // The tween whose completion is running is no longer counted, which leaves two.
    EXPECT_EQ(tw->tweens().killAll(t), 2);  // the long move and the scale below
    tw->tweens()
        .add(t, 0.05f,
             [&] {
               note("chained starts");
               return [](float) {};
             })
        .onComplete([&] { note("chained"); });
  });
  tweens::moveYTo(t, 5, 10).onComplete([&] { note("never"); });
  tweens::scaleTo(t, 2.0f, 10).onComplete([&] { note("never"); });
  tw.frames(20);
  // ASSERT stops the test here, as the next lines index the journal.
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0], "first@6");
  EXPECT_EQ(journal[1], "chained starts@7");  // added during the advance: first advanced next frame
  // 0.05 s is 3 frames: 7, 8 and 9.
  EXPECT_EQ(journal[2], "chained@9");
  EXPECT_EQ(t.position().x, 1);
}

TEST(Tween, TimeScaleZeroFreezesTweensExceptRealTimeOnes) {
  TestWorld tw;
  Dial game, real;
  turn(tw.world(), game, 0.5f).setEase(Ease::Linear);
  turn(tw.world(), real, 0.5f).setEase(Ease::Linear).setIgnoreTimeScale(true);
  tw.frames(6);
  tw->time().timeScale = 0;
  tw.frames(12);
  // Six of 30 frames give 0.2, and the frozen ones add nothing; the real-time dial has had 18,
  // which is 0.6.
  EXPECT_NEAR(game.value, 0.2f, 1e-4);
  EXPECT_NEAR(real.value, 0.6f, 1e-4);
  tw->time().timeScale = 0.5f;
  tw.frames(12);
  // Twelve frames at half speed count as six, so the game dial is at 12 / 30.
  EXPECT_NEAR(game.value, 0.4f, 1e-4);
  EXPECT_EQ(real.value, 1);
}

TEST(Tween, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
  TestWorld tw;
  Dial yoyo, restart, forever;
  int yoyoDone = 0, restartDone = 0, foreverDone = 0;
  // 0.1 s is 6 frames.
  turn(tw.world(), yoyo, 0.1f).setEase(Ease::Linear).setLoops(3, LoopType::Yoyo).onComplete([&] {
    ++yoyoDone;
  });
  turn(tw.world(), restart, 0.1f).setEase(Ease::Linear).setLoops(2).onComplete([&] { ++restartDone; });
  TweenHandle endless =
      turn(tw.world(), forever, 0.1f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).onComplete([&] {
        ++foreverDone;
      });
  // The second run goes backwards and the third forwards again, so it ends on 1.
  const float yoyoAt[] = {0.5f, 1, 0.5f, 0, 0.5f, 1};  // every 3 frames
  // Between two loops the value is already the next one's start, so frame 6 gives 0. The last loop
  // has no successor, so 1 stays from frame 12 on.
  const float restartAt[] = {0.5f, 0, 0.5f, 1, 1, 1};
  for (int i = 0; i < 6; ++i) {
    tw.frames(3);
    SCOPED_TRACE(i);
    EXPECT_NEAR(yoyo.value, yoyoAt[i], 1e-4);
    EXPECT_NEAR(restart.value, restartAt[i], 1e-4);
  }
  EXPECT_EQ(yoyoDone, 1);
  EXPECT_EQ(restartDone, 1);
  // Another 100 loops, none of which counts as the last.
  tw.frames(600);
  EXPECT_TRUE(endless.isActive());
  EXPECT_EQ(foreverDone, 0);
  // With no last loop to finish, completion comes from the kill alone.
  endless.kill(true);
  EXPECT_EQ(forever.value, 1);
  EXPECT_EQ(foreverDone, 1);
}
