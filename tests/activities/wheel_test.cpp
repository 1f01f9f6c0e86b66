/*
 * Taps a button in a test room and reads back what it did to the wheel's angular velocity and to
 * the sounds played. One test gives the room a wheel, the other leaves it out and checks that a
 * tap then still clicks. Both build their objects in an inner scope that ends before the first
 * frame is run.
 */
#include "activities/wheel.h"

#include <gtest/gtest.h>

#include "platform/physics/rigidbody2d.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

TEST(Wheel, TheButtonStopsTheWheelAndStartsItAgainAtSevenHundredTwentyDegreesASecond) {
  TestWorld tw;
  RoomFixture room{tw};
  Rigidbody2D* body = nullptr;
  {
    auto batch = room.batch();
    GameObject& wheel = tw->createObject("Wheel");
    body = &wheel.addComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    wheel.addComponent<wheel_rotator>().speed = 300;
    room.pickable("Button", {3, 0}).addComponent<Stop_wheel>();
    room.sounds.buttonClick = silentClip(tw.world(), "click");
  }
  tw.frames(2);
  EXPECT_FLOAT_EQ(body->angularVelocity(), 300);
  // From 300 the taps give 0, 720 and 0: a restart uses 720, not the speed the wheel was given.
  for (float expected : {0.0f, 720.0f, 0.0f}) {
    room.tap({3, 0});
    tw.frames(1);
    EXPECT_FLOAT_EQ(body->angularVelocity(), expected);
    EXPECT_FALSE(CameraController::stop);
  }
  EXPECT_EQ(soundsStarted(tw.world()).size(), 3u);
  EXPECT_EQ(tw.countLogged("error: Button stops a wheel but the scene has no wheel_rotator"), 0);
}

TEST(Wheel, AButtonWithoutAWheelSaysSoOnceAndOnlyClicks) {
  TestWorld tw;
  RoomFixture room{tw};
  Stop_wheel* button = nullptr;
  {
    auto batch = room.batch();
    button = &room.pickable("Button", {3, 0}).addComponent<Stop_wheel>();
    room.sounds.buttonClick = silentClip(tw.world(), "click");
  }
  tw.frames(1);
  room.tap({3, 0});
  room.tap({3, 0});
  // The count stays at one after two taps, while each tap still adds a click.
  EXPECT_EQ(tw.countLogged("error: Button stops a wheel but the scene has no wheel_rotator"), 1);
  EXPECT_EQ(soundsStarted(tw.world()),
            (std::vector<std::string>{"click@SoundManager", "click@SoundManager"}));
  EXPECT_FALSE(button->is_stop);
}
