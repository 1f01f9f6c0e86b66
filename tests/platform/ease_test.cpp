/*
 * Checks evaluateEase against one hand-worked value per listed curve, and that 0 and 1 map exactly
 * to themselves.
 */
#include "platform/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(Ease, EndsAreExactAndCurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The InOut curves are sampled at 0.25 because their midpoint is 0.5 whatever the shape;
  // InOutQuad gives 2 * 0.25 * 0.25 = 0.125. The Back and Elastic values show that results may
  // leave [0, 1].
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
