#include "platform/transform_tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/world.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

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
