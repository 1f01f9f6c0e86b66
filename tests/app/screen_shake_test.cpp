/*
 * Samples the shake offset at 60 frames a second, checking its size and its stillness before and
 * after.
 */
#include "app/screen_shake.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScreenShake, JittersAFewPixelsForAMomentThenStopsStill) {
  app::ScreenShake shake;
  EXPECT_EQ(shake.offset(0), platform::Vec2(0, 0)) << "still until a vibration";
  shake.start(10);
  float largest = 0;
  int moved = 0;
  // Starting at 10 rather than 0 shows that offsets count from start(). Ten moving samples need a
  // kDuration above 9/60 = 0.15 s.
  for (double t = 10; t < 10 + app::ScreenShake::kDuration; t += 1.0 / 60) {
    const platform::Vec2 o = shake.offset(t);
    largest = std::max({largest, std::abs(o.x), std::abs(o.y)});
    moved += o != platform::Vec2(0, 0);
  }
  EXPECT_GE(moved, 10) << "every frame of the shake moves";
  EXPECT_GT(largest, 3);
  EXPECT_LE(largest, app::ScreenShake::kAmplitude);
  EXPECT_EQ(shake.offset(10 + app::ScreenShake::kDuration + 0.001), platform::Vec2(0, 0));
  EXPECT_EQ(shake.offset(9.9), platform::Vec2(0, 0));
}
