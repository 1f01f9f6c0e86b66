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
  float value = -1;
};

TweenHandle turn(World& w, Dial& d, float duration, int* steps = nullptr) {
  return w.tweens().add(d, duration, [&d, steps] {
    return [&d, steps](float p) {
      d.value = p;
      if (steps) ++*steps;
    };
  });
}
}  // namespace

TEST(Ease, EndsAreExactAndCurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 0.292893f},
      {Ease::OutSine, 0.5f, 0.707107f},
      {Ease::InOutSine, 0.25f, 0.146447f},
      {Ease::InBack, 0.5f, -0.087698f},
      {Ease::OutBack, 0.5f, 1.087698f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(evaluateEase(c.ease, 0), 0.0f);
    EXPECT_EQ(evaluateEase(c.ease, 1), 1.0f);
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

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
  tw.frames(14);
  EXPECT_EQ(t.localPosition().x, 0);
  t.setLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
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
  EXPECT_EQ(doneA + doneB + doneC, 2);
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
  dial.reset();
  EXPECT_FALSE(h.isActive());
  EXPECT_FALSE(hd.isActive());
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
  std::vector<std::string> journal;
  auto note = [&](const std::string& what) {
    journal.push_back(what + "@" + std::to_string(tw->time().frameCount));
  };
  tweens::moveXTo(t, 1, 0.1f).onComplete([&] {
    note("first");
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
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0], "first@6");
  EXPECT_EQ(journal[1], "chained starts@7");  // added during the advance: first advanced next frame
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
  EXPECT_NEAR(game.value, 0.2f, 1e-4);
  EXPECT_NEAR(real.value, 0.6f, 1e-4);
  tw->time().timeScale = 0.5f;
  tw.frames(12);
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
  const float yoyoAt[] = {0.5f, 1, 0.5f, 0, 0.5f, 1};  // every 3 frames
  const float restartAt[] = {0.5f, 0, 0.5f, 1, 1, 1};
  for (int i = 0; i < 6; ++i) {
    tw.frames(3);
    SCOPED_TRACE(i);
    EXPECT_NEAR(yoyo.value, yoyoAt[i], 1e-4);
    EXPECT_NEAR(restart.value, restartAt[i], 1e-4);
  }
  EXPECT_EQ(yoyoDone, 1);
  EXPECT_EQ(restartDone, 1);
  tw.frames(600);
  EXPECT_TRUE(endless.isActive());
  EXPECT_EQ(foreverDone, 0);
  endless.kill(true);
  EXPECT_EQ(forever.value, 1);
  EXPECT_EQ(foreverDone, 1);
}

TEST(TransformTweens, JumpLandsOnTheEndAfterHopsOfJumpPower) {
  TestWorld tw;
  Transform& ball = tw->createObject("ball").transform();
  ball.setPosition({1, 2, 0});
  int done = 0;
  tweens::jumpTo(ball, {4, 2, 0}, 2, 2, 1).onComplete([&] { ++done; });
  float highest = 2;
  for (int f = 1; f <= 60; ++f) {
    tw.frames(1);
    highest = std::max(highest, ball.position().y);
    if (f == 15) {
      EXPECT_NEAR(ball.position().y, 4, 1e-4);  // top of the first hop
    } else if (f == 30) {
      EXPECT_NEAR(ball.position().y, 2, 1e-4);  // landing between the hops
      EXPECT_NEAR(ball.position().x, 2.5f, 1e-4);
    }
  }
  EXPECT_NEAR(highest, 4, 1e-3);
  EXPECT_EQ(ball.position(), Vec3(4, 2, 0));
  EXPECT_EQ(done, 1);

  // One hop in place (a ball bouncing on the spot).
  tweens::jumpTo(ball, ball.position(), 1, 1, 0.5f);
  tw.frames(15);
  EXPECT_NEAR(ball.position().y, 3, 1e-4);
  tw.frames(15);
  EXPECT_EQ(ball.position(), Vec3(4, 2, 0));
}

TEST(TransformTweens, PunchesSwingBothWaysAndEndExactlyOnTheStart) {
  TestWorld tw;
  Transform& t = tw->createObject("choice").transform();
  t.setLocalPosition({0.3f, -1.1f, 0});
  t.setLocalScale({1.2f, 0.7f, 1});
  t.setLocalRotation(quatFromZDegrees(33));
  const Vec3 position = t.localPosition(), scale = t.localScale();
  const Quat rotation = t.localRotation();
  // One vibration: out to the punch, once across the start at half size, back to the start.
  tweens::punchScale(t, {0.8f, 0.8f, 1}, 0.25f, 1, 1);
  tweens::punchPosition(t, {0, 1, 0}, 0.25f, 1, 1);
  tweens::punchRotation(t, {0, 0, 20}, 0.25f, 1, 0);
  float maxScale = 0, minScale = 10, maxY = -10, minY = 10, minAngle = 360;
  for (int f = 0; f < 15; ++f) {
    tw.frames(1);
    maxScale = std::max(maxScale, t.localScale().x);
    minScale = std::min(minScale, t.localScale().x);
    maxY = std::max(maxY, t.localPosition().y);
    minY = std::min(minY, t.localPosition().y);
    minAngle = std::min(minAngle, t.localEulerAngles().z);
  }
  EXPECT_NEAR(maxScale, 1.2f + 0.8f, 0.01f);
  EXPECT_NEAR(minScale, 1.2f - 0.4f, 0.01f);
  EXPECT_NEAR(maxY, -1.1f + 1, 0.01f);
  EXPECT_NEAR(minY, -1.1f - 0.5f, 0.01f);
  EXPECT_NEAR(minAngle, 33, 1e-3);  // elasticity 0: never swings past the start
  EXPECT_EQ(t.localPosition(), position);
  EXPECT_EQ(t.localScale(), scale);
  EXPECT_EQ(t.localRotation(), rotation);
}

TEST(TransformTweens, AxesAndRotationsReachTheirEnds) {
  TestWorld tw;
  Transform& parent = tw->createObject("parent").transform();
  parent.setPosition({10, 0, 0});
  parent.setLocalScale(Vec3(2));
  Transform& t = tw->createObject("child", &parent).transform();
  t.setLocalEulerAngles({0, 0, 10});
  // Two single-axis moves at once: each leaves the other's axis alone.
  tweens::moveXTo(t, 3, 0.5f);
  tweens::moveYTo(t, -4, 0.25f);
  tweens::localRotateTo(t, {0, 0, 350}, 0.5f);  // 20 degrees the short way, through 0
  tweens::scaleTo(t, Vec3(0.5f, 0.25f, 1), 0.5f);
  float farthest = 0;
  for (int f = 0; f < 30; ++f) {
    tw.frames(1);
    const float z = t.localEulerAngles().z;
    farthest = std::max(farthest, std::min(z, 360 - z));
  }
  EXPECT_NEAR(t.position().x, 3, 1e-5);
  EXPECT_NEAR(t.position().y, -4, 1e-5);
  EXPECT_NEAR(t.localEulerAngles().z, 350, 1e-3);
  EXPECT_LE(farthest, 10.001f);
  EXPECT_EQ(t.localScale(), Vec3(0.5f, 0.25f, 1));

  tweens::rotateTo(t, {0, 0, -160}, 0.25f);
  tweens::moveTo(t, {1, 1, 0}, 0.25f);
  tweens::localMoveYTo(t, 7, 0.25f);  // started after moveTo in the same frame: wins on y
  tw.frames(15);
  EXPECT_NEAR(t.eulerAngles().z, 200, 1e-3);
  EXPECT_NEAR(t.position().x, 1, 1e-5);
  EXPECT_EQ(t.localPosition().y, 7);
}
