#include "activities/day_and_night_animation.h"

#include <gtest/gtest.h>

#include "outdoor_fixture.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

using namespace platform;
using namespace testing_support;

namespace {

// A day sky, a night sky (clear), a lamp glow (clear) and the stars; each half lasts 3 s and every
// fade 1 s.
struct Sky : OutdoorFixture {
  Sky() {
    auto batch = World::ActivationBatch(tw.world());
    day = &sprite("DaySky", 1);
    night = &sprite("NightSky", 0);
    lamp = &sprite("LampGlow", 0);
    stars = &tw->createObject("Stars").addComponent<ParticleSystem>();
    stars->playOnAwake = false;
    cycle = &tw->createObject("Sky").addComponent<DayAndNightAnimation>();
    cycle->dayBg.emplace_back(day->gameObject());
    cycle->nightBg.emplace_back(night->gameObject());
    cycle->lampLights.emplace_back(lamp->gameObject());
    cycle->starPS = *stars;
    cycle->delayTime = 3;
    cycle->fadeSpeed = 1;
  }
  SpriteRenderer& sprite(const char* name, float alpha) {
    auto& r = tw->createObject(name).addComponent<SpriteRenderer>(Sprite{"outdoor/sky_day", {2, 2}});
    r.color.a = alpha;
    return r;
  }
  std::vector<std::string> cycleLines() {
    std::vector<std::string> out;
    for (const std::string& l : tw.logLines())
      if (l.size() == 1) out.push_back(l);
    return out;
  }
  SpriteRenderer *day, *night, *lamp;
  ParticleSystem* stars;
  DayAndNightAnimation* cycle;
};

using Lines = std::vector<std::string>;
const Lines kNight{"2", "3"};
const Lines kNightAndDay{"2", "3", "4", "5", "6"};
const Lines kTwoNights{"2", "3", "4", "5", "6", "2", "3"};

}  // namespace

TEST(DayAndNightAnimation, EachHalfLastsTheDelayThenTheSkyFadesOverTheFadeTime) {
  struct Case {
    double at;
    bool isDay;
    float day, night, lamp;  // alphas
    bool stars;
    Lines logged;
  };
  // Halves of 3 s, fades of 1 s: night begins at 3 s, day again at 6 s, night at 9 s.
  const Case cases[] = {
      {2.9, true, 1, 0, 0, false, {}},
      {3.1, false, -1, -1, -1, false, kNight},  // fading: alphas between
      {4.1, false, 0, 1, 1, true, kNight},
      {5.9, false, 0, 1, 1, true, kNight},
      {6.1, true, -1, -1, -1, false, kNightAndDay},
      {7.1, true, 1, 0, 0, false, kNightAndDay},
      {9.1, false, -1, -1, -1, false, kTwoNights},
      {10.1, false, 0, 1, 1, true, kTwoNights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << " s");
    Sky sky;
    sky.tw.seconds(c.at);
    EXPECT_EQ(DayAndNightAnimation::isDayTime, c.isDay);
    EXPECT_EQ(sky.cycleLines(), c.logged);
    EXPECT_EQ(sky.stars->isPlaying(), c.stars);
    if (c.day < 0) {
      for (SpriteRenderer* r : {sky.day, sky.night, sky.lamp}) {
        EXPECT_GT(r->color.a, 0.01f) << r->gameObject().name;
        EXPECT_LT(r->color.a, 0.99f) << r->gameObject().name;
      }
    } else {
      EXPECT_FLOAT_EQ(sky.day->color.a, c.day);
      EXPECT_FLOAT_EQ(sky.night->color.a, c.night);
      EXPECT_FLOAT_EQ(sky.lamp->color.a, c.lamp);
    }
    EXPECT_FLOAT_EQ(sky.day->color.r, 1) << "only the alpha fades";
  }
}

// A pop-up over the room, or the settings panel's time scale 0, holds the wait, the fades half way
// and the stars; the cycle goes on from there afterwards.
TEST(DayAndNightAnimation, StandsStillWhileTheGameIsPausedOrTheRoomIsFrozen) {
  for (const bool byTimeScale : {true, false}) {
    SCOPED_TRACE(byTimeScale ? "time scale 0" : "room frozen");
    Sky sky;
    auto hold = [&](bool on) {
      if (byTimeScale)
        sky.tw->time().timeScale = on ? 0.0f : 1.0f;
      else
        on ? sky.room->DisableInteractiveItems() : sky.room->EnableInteractiveItems();
    };
    sky.tw.seconds(3.5);  // half way through the first night fade
    const float night = sky.night->color.a;
    hold(true);
    sky.tw.seconds(10);
    EXPECT_FLOAT_EQ(sky.night->color.a, night);
    EXPECT_EQ(sky.cycleLines(), kNight);
    hold(false);
    sky.tw.seconds(0.6);  // the fade ends, the stars come out
    EXPECT_FLOAT_EQ(sky.night->color.a, 1);
    EXPECT_TRUE(sky.stars->isPlaying());
    const int out = sky.stars->particleCount();
    hold(true);
    sky.tw.seconds(3);
    EXPECT_EQ(sky.stars->particleCount(), out) << "the stars hold too";
    EXPECT_FALSE(DayAndNightAnimation::isDayTime);
    hold(false);
    sky.tw.seconds(2);  // 3.5 + 0.6 + 2 of running time: day again
    EXPECT_TRUE(DayAndNightAnimation::isDayTime);
    EXPECT_EQ(sky.cycleLines(), kNightAndDay);
  }
}

TEST(DayAndNightAnimation, AnEntryWithoutASpriteIsNamedAndLeftOutOfTheCycle) {
  Sky sky;
  sky.cycle->lampLights.emplace_back(sky.tw->createObject("BareLamp"));
  sky.tw.seconds(4.1);
  EXPECT_TRUE(
      sky.tw.logged("error: DayAndNightAnimation on 'Sky': an entry of lampLights ('BareLamp') has no sprite "
                    "renderer; it is left "
                    "out of the cycle"));
  EXPECT_EQ(sky.cycle->lampLights.size(), 1u);
  EXPECT_FLOAT_EQ(sky.lamp->color.a, 1);
}
