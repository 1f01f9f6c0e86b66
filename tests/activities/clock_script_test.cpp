/*
 * Measures how far a clock's hands turn over a stretch of time, at the normal speed and at the
 * fast one that a tap switches to. Angles are read before and after the run and compared as
 * clockwise degrees, with the hour hand expected at a twelfth of the minute hand. The first frames
 * run before any tap or measurement.
 */
#include "activities/clock_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/transform.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {
struct ClockRoom {
  ClockRoom() {
    auto batch = room.batch();
    GameObject& face = room.pickable("Clock", {0, 0}, 2);
    minute = &tw->createObject("Minute", &face.transform());
    hour = &tw->createObject("Hour", &face.transform());
    hour->transform().setLocalRotation(quatFromZDegrees(-90));
    clock = &face.addComponent<ClockScript>();
    clock->minuteHand = *minute;
    clock->hourHand = *hour;
    clock->minuteHandSpeed = 6;
    clock->increaseSpeed = 240;
    room.sounds.buttonClick = silentClip(tw.world(), "click");
  }
  // How far each hand turns (degrees, clockwise positive) over `seconds`.
  std::pair<float, float> turnOver(double seconds) {
    const float m0 = minute->transform().eulerAngles().z, h0 = hour->transform().eulerAngles().z;
    tw.seconds(seconds);
    // Clockwise turning lowers z, hence from - to. The remainder undoes the wrap at 360: from 10
    // to 350 gives -340, which becomes 20. It holds only for turns under 180 degrees, so keep the
    // measured time short; 0.5 s at 240 is 120.
    auto turned = [](float from, float to) { return std::remainder(from - to, 360.0f); };
    return {turned(m0, minute->transform().eulerAngles().z), turned(h0, hour->transform().eulerAngles().z)};
  }

  TestWorld tw;
  RoomFixture room{tw};
  GameObject* minute = nullptr;
  GameObject* hour = nullptr;
  ClockScript* clock = nullptr;
};
}  // namespace

TEST(ClockScript, EachTapSwitchesBetweenTheNormalAndTheFastSpeedTheHourHandAtATwelfth) {
  ClockRoom r;
  r.tw.frames(2);
  struct Step {
    bool tapFirst;
    float minuteSpeed;
  };
  for (const Step& s : {Step{false, 6}, Step{true, 240}, Step{true, 6}, Step{true, 240}}) {
    SCOPED_TRACE(s.minuteSpeed);
    if (s.tapFirst) {
      r.room.tap({0, 0});
      EXPECT_EQ(soundsStarted(r.tw.world()).back(), "click@SoundManager");
    }
    r.tw.frames(1);  // the frame after the tap turns at the new speed
    const auto [minute, hour] = r.turnOver(0.5);
    // The tolerance grows with the speed: 15 ± 0.3...
    EXPECT_NEAR(minute, s.minuteSpeed * 0.5f, s.minuteSpeed * 0.05f);
    EXPECT_NEAR(hour, minute / 12, 1e-3);
    EXPECT_FALSE(CameraController::stop);
  }
}

TEST(ClockScript, TheHandsStartFromWhereTheSceneSetThem) {
  ClockRoom r;
  r.tw.frames(1);
  EXPECT_NEAR(std::remainder(r.hour->transform().eulerAngles().z, 360.0f), -90, 0.1f);
}

TEST(ClockScript, HandsStayExactAfterAnHourOfFastTurning) {
  ClockRoom r;
  r.tw.frames(1);
  r.room.tap({0, 0});
  // An hour at 240 degrees per second is 864000 degrees, or 2400 turns of the minute hand, enough
  // for small rounding errors to add up and show.
  r.tw.seconds(3600);
  // Six frames, or 0.1 s: 24 degrees for the minute hand and 2 for the hour hand.
  const auto [minute, hour] = r.turnOver(1.0 / 60 * 6);
  EXPECT_NEAR(minute, 240.0f / 10, 0.5f);
  EXPECT_NEAR(hour, minute / 12, 0.05f);
}
