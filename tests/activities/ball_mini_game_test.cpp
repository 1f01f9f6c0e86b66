/*
 * Takes one ball through a whole jump in a test room: starting the activity stops the camera, and
 * stopping it frees the camera and launches the ball, whose collider stays off until it has
 * landed.
 */
#include "activities/ball_mini_game.h"

#include <gtest/gtest.h>

#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

TEST(BallMiniGame, JumpsTwoUnitsHighInPlaceOnceAndIsDeadWhileInTheAir) {
  TestWorld tw;
  RoomFixture room{tw};
  BallMiniGame* ball = nullptr;
  {
    auto batch = room.batch();
    GameObject& o = room.pickable("Ball", {1, -3});
    ball = &o.addComponent<BallMiniGame>();
    ball->ballSound = silentClip(tw.world(), "boing");
  }
  tw.frames(1);
  ball->StartActivity();
  EXPECT_TRUE(CameraController::stop);
  ball->StopActivity();
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(ball->gameObject().getComponent<Collider2D>()->enabled());
  float highest = -3;
  // The top is sampled once per frame, so a peak between two frames reads slightly low, which the
  // 0.02 tolerance allows; two units up from -3 is -1.
  for (int f = 0; f < 30; ++f) {
    tw.frames(1);
    highest = std::max(highest, ball->transform().position().y);
  }
  EXPECT_NEAR(highest, -1, 0.02f);
  ball->StartActivity();  // in the air: nothing
  tw.seconds(0.6);
  EXPECT_NEAR(ball->transform().position().x, 1, 1e-4);
  EXPECT_NEAR(ball->transform().position().y, -3, 1e-4);
  EXPECT_TRUE(ball->gameObject().getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(ball->inAir());
  EXPECT_EQ(soundsStarted(tw.world()), std::vector<std::string>{"boing@SoundManager"});
}
