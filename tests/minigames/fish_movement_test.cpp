#include "minigames/fishing/fish_movement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_manager.h"
#include "platform/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// One fish with its two poses on a square path.
struct Pond {
  explicit Pond(float speed = 2, float fishTime = 1) {
    platform::GameObject& o = tw->createObject("Fish");
    for (const char* pose : {"Swim", "Up"}) {
      platform::GameObject& p = tw->createObject(pose);
      p.transform().setParent(&o.transform(), false);
    }
    o.transform().child(1)->setLocalScale({0, 0, 0});
    fish = o.addComponent<FishMovement>();
    for (platform::Vec3 at : {platform::Vec3{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}) {
      platform::GameObject& point = tw->createObject("Point");
      point.transform().setPosition(at);
      fish->trailPoint.push_back(point);
    }
    fish->objectSpeed = speed;
    fish->fishTime = fishTime;
  }
  platform::Vec3 at() { return fish->transform().position(); }
  float angle() { return fish->transform().eulerAngles().z; }

  TestWorld tw;
  platform::Ref<FishMovement> fish;
};

float turned(float from, float to) {
  const float d = std::fmod(std::fabs(to - from), 360.0f);
  return std::min(d, 360 - d);
}

}  // namespace

TEST(FishMovement, TurnsTheShortWayByAtMostTheLimit) {
  struct Case {
    float current, target, limit, expected;
  };
  for (const Case& c : {Case{0, 90, 5, 5}, Case{0, -90, 5, -5}, Case{10, 12, 5, 12}, Case{170, -170, 30, 190},
                        Case{350, 10, 5, 355}, Case{-90, 180, 400, -180}, Case{45, 45, 3, 45}}) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.limit);
    EXPECT_NEAR(FishMovement::TurnTowards(c.current, c.target, c.limit), c.expected, 1e-4f);
  }
}

TEST(FishMovement, SwimsItsLoopHeadFirstTurningAtMostObjectSpeedDegreesAFrame) {
  Pond p(3, 100);  // no surfacing in this test
  p.tw.frames();
  std::vector<int> visited;
  float previous = p.angle();
  for (int i = 0; i < 60 * 6; ++i) {
    p.tw.frames();
    EXPECT_LE(turned(previous, p.angle()), p.fish->objectSpeed + 1e-3f);
    previous = p.angle();
    if (visited.empty() || visited.back() != p.fish->pathIndex()) visited.push_back(p.fish->pathIndex());
  }
  // 8 units of path at 3 units a second: more than two rounds, the points in order, back to 0.
  ASSERT_GE(visited.size(), 9u);
  for (std::size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(visited[i], int(i % 4));
  // On a long straight leg the head (local up) ends up along the way: the third leg runs to -x.
  while (p.fish->pathIndex() != 2) p.tw.frames();
  p.tw.seconds(0.5);
  const platform::Vec3 up = p.fish->transform().rotation() * platform::Vec3(0, 1, 0);
  EXPECT_NEAR(up.x, -1, 1e-3f);
  EXPECT_NEAR(up.y, 0, 1e-3f);
}

TEST(FishMovement, SurfacesAfterFishTimeIsUpForOneAndAHalfSecondsThenDivesAndSwimsOn) {
  Pond p(2, 1);
  struct Sample {
    double at;
    bool up, stopped;
    float upScale;
  };
  // With gameSpeed 0.5 each pose change takes 1 s. Swimming 1 s, surfacing 1 s, up 1.5 s, diving 1 s,
  // swimming again 1 s, surfacing again.
  const Sample samples[] = {{0.5, false, false, 0}, {1.5, false, true, -1}, {2.1, true, true, 1},
                            {3.4, true, true, 1},   {3.6, false, true, -1}, {4.6, false, false, 0},
                            {5.4, false, false, 0}, {6.1, false, true, -1}, {6.6, true, true, 1}};
  double now = 0;
  platform::Vec3 before = p.at();
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    before = p.at();
    p.tw.seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(p.fish->isFishUp, s.up);
    EXPECT_EQ(p.fish->stopMovement, s.stopped);
    if (s.upScale >= 0) {
      EXPECT_NEAR(p.fish->transform().child(1)->localScale().x, s.upScale, 1e-3f);
    }
  }
  // Surfacing, it does not swim.
  EXPECT_EQ(p.at(), before);
}

TEST(FishMovement, StopTimerKeepsAnUpFishUpForGood) {
  Pond p(2, 1);
  p.tw.seconds(2.1);
  ASSERT_TRUE(p.fish->isFishUp);
  p.fish->StopTimer();
  p.tw.seconds(5);
  EXPECT_TRUE(p.fish->isFishUp);
  EXPECT_TRUE(p.fish->stopMovement);
}
