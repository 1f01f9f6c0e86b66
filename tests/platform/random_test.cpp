/*
 * Checks that points drawn in the unit circle spread evenly and that two generators seeded alike
 * stay in step.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

TEST(Random, InsideUnitCircleIsUniformInTheDiscAndTheSameForTheSameSeed) {
  platform::Random a(7), b(7);
  int inner = 0, right = 0, top = 0;
  constexpr int kPoints = 20000;
  for (int i = 0; i < kPoints; ++i) {
    const platform::Vec2 p = a.insideUnitCircle();
    ASSERT_EQ(p, b.insideUnitCircle()) << i;
    ASSERT_LT(p.x * p.x + p.y * p.y, 1.0f) << i;
    inner += p.x * p.x + p.y * p.y < 0.25f;  // a quarter of the area
    right += p.x > 0;
    top += p.y > 0;
  }
  // The tolerance is several standard errors wide: one is about 0.003 for 20000 points.
  EXPECT_NEAR(inner / double(kPoints), 0.25, 0.02);
  EXPECT_NEAR(right / double(kPoints), 0.5, 0.02);
  EXPECT_NEAR(top / double(kPoints), 0.5, 0.02);
}
