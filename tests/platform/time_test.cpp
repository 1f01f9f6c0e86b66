/*
 * Drives World::frame with chosen real durations and checks how timeScale changes game time, real
 * time and the number of fixed steps.
 */
#include "platform/time.h"

#include <gtest/gtest.h>

#include "platform/world.h"

using namespace platform;

TEST(Time, ScaleFreezesGameTimeAndFixedStepsButNotRealTime) {
  World w;
  int fixedSteps = 0;
  struct Counter : Behaviour {
    PLATFORM_COMPONENT(Counter)
    int* steps = nullptr;
    void FixedUpdate() override { ++*steps; }
  };
  w.createObject("c").addComponent<Counter>().steps = &fixedSteps;
  for (int i = 0; i < 60; ++i) w.frame(1.0 / 60);
  EXPECT_NEAR(w.time().time, 1.0, 1e-9);
  EXPECT_EQ(fixedSteps, 50);
  w.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) w.frame(1.0 / 60);
  EXPECT_NEAR(w.time().time, 1.0, 1e-9);
  EXPECT_NEAR(w.time().unscaledTime, 2.0, 1e-9);
  EXPECT_EQ(fixedSteps, 50);
  EXPECT_EQ(w.time().frameCount, 120);
  w.time().timeScale = 2;
  // At double speed 0.1 s counts as 0.2 s of game time, which is 10 steps of 0.02 s.
  w.frame(0.1);
  EXPECT_FLOAT_EQ(w.time().deltaTime, 0.2f);
  EXPECT_EQ(fixedSteps, 60);
  // A stall of five seconds catches up a third of a second of steps, not 250.
  w.time().timeScale = 1;
  // A third of a second holds 16 whole steps, so 60 becomes 76.
  w.frame(5.0);
  EXPECT_EQ(fixedSteps, 76);
}
