#pragma once

#include <gtest/gtest.h>

#include "platform/math.h"

// Vectors compared by distance, so a failure shows the whole vector that was off.
inline void expectNear(platform::Vec3 got, platform::Vec3 want, const char* what) {
  EXPECT_NEAR(glm::length(got - want), 0, 1e-4f)
      << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}
