#include "activities/cloud_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "outdoor_fixture.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Sky : OutdoorFixture {
  CloudAnimation& stream(float minDelay, float maxDelay, std::vector<GameObject*> templates) {
    auto batch = World::ActivationBatch(tw.world());
    auto& c = camera->addComponent<CloudAnimation>();
    c.minDelay = minDelay;
    c.maxDelay = maxDelay;
    c.minY = 2;
    c.maxY = 4;
    c.box = *end;
    c.speed = 2;
    for (GameObject* t : templates) c.cloudsToInstantiate.emplace_back(*t);
    return c;
  }
  // The times (seconds from the start) at which the stream made a cloud, over `seconds`.
  std::vector<double> spawnTimes(CloudAnimation& c, double seconds) {
    std::vector<double> out;
    size_t made = 0;
    for (int f = 0; f < static_cast<int>(std::lround(seconds * 60)); ++f) {
      tw.frames(1);
      for (; made < c.clouds.size(); ++made) out.push_back((f + 1) / 60.0);
    }
    return out;
  }
};

}  // namespace

TEST(CloudAnimation, MakesACloudAfterEveryPauseOnTheFirstFrameAfterIt) {
  struct Case {
    float minDelay, maxDelay;
    double seconds;
    size_t made;
  };
  // The first cloud comes on the first frame; each pause then counts from its cloud's frame.
  const Case cases[] = {{2, 2, 1.9, 1}, {2, 2, 2.05, 2}, {2, 2, 6.1, 4}, {0.5, 0.5, 2.1, 5}, {1, 3, 0.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minDelay << ".." << c.maxDelay << " s, after " << c.seconds);
    Sky sky;
    CloudAnimation& clouds = sky.stream(c.minDelay, c.maxDelay, {&sky.thing("Cloud", tags::cloud, -30)});
    const std::vector<double> times = sky.spawnTimes(clouds, c.seconds);
    EXPECT_EQ(times.size(), c.made);
    for (size_t i = 1; i < times.size(); ++i) {
      const double gap = times[i] - times[i - 1];
      EXPECT_GE(gap, c.minDelay - 1e-6);
      EXPECT_LE(gap, c.maxDelay + 1.0 / 60 + 1e-6);
      if (c.minDelay == c.maxDelay) {
        EXPECT_NEAR(gap, c.minDelay + 1.0 / 60, 1e-6) << "pause " << i;
      }
    }
  }
}

TEST(CloudAnimation, CloudsStartAtTheTemplatesXAtARandomHeightAndDriftStraightToTheEnd) {
  Sky sky;
  CloudAnimation& clouds = sky.stream(10, 10, {&sky.thing("Cloud", tags::cloud, -2)});
  sky.tw.frames(1);
  ASSERT_EQ(clouds.clouds.size(), 1u);
  const Vec3 start = clouds.clouds[0]->transform().position();
  EXPECT_NEAR(start.x, -2 + 2.0 / 60, 1e-4);  // made, then moved on in its first frame
  EXPECT_GE(start.y, 2);
  EXPECT_LE(start.y, 4);
  EXPECT_TRUE(clouds.clouds[0]->activeSelf());
  sky.tw.seconds(1);
  const Vec3 later = clouds.clouds[0]->transform().position();
  EXPECT_NEAR(later.x, start.x + 2, 1e-3);  // speed 2, one second
  EXPECT_FLOAT_EQ(later.y, start.y);
  sky.tw.seconds(5);  // 12 units from -2: at the trigger at x = 10 (its edge at 9.5) it goes
  EXPECT_TRUE(clouds.clouds.empty());
  EXPECT_EQ(sky.live(tags::cloud), 0);
}

// A cloud from a nearer start overtakes an older one from further back in arriving: the end takes
// the arriving cloud's own entry, so the older one, at another height, drives on and leaves too.
TEST(CloudAnimation, ACloudThatArrivesFirstTakesOnlyItsOwnEntryAndTheOlderOneStillLeaves) {
  Sky sky;
  GameObject& far = sky.thing("FarCloud", tags::cloud, -20);
  GameObject& near = sky.thing("NearCloud", tags::cloud, 4);
  CloudAnimation& clouds = sky.stream(1, 1, {&far});
  sky.tw.frames(1);
  ASSERT_EQ(clouds.clouds.size(), 1u);
  Ref<GameObject> older = clouds.clouds[0];
  clouds.cloudsToInstantiate = {Ref<GameObject>(near)};
  clouds.minY = clouds.maxY = -3;  // the next one lower down
  clouds.maxDelay = 100;
  clouds.minDelay = 100;
  sky.tw.seconds(1.05);
  ASSERT_EQ(clouds.clouds.size(), 2u);
  sky.tw.seconds(4);  // the near one arrived, the older is still on its way
  ASSERT_EQ(clouds.clouds.size(), 1u);
  EXPECT_EQ(clouds.clouds[0].get(), older.get());
  const float x = older->transform().position().x;
  sky.tw.seconds(1);
  EXPECT_GT(older->transform().position().x, x) << "the older cloud still drifts";
  sky.tw.seconds(15);
  EXPECT_EQ(older.get(), nullptr);
  EXPECT_TRUE(clouds.clouds.empty());
  EXPECT_EQ(sky.live(tags::cloud), 0);
}

TEST(CloudAnimation, WithoutTemplatesNothingIsMadeAndNothingMoves) {
  Sky sky;
  CloudAnimation& clouds = sky.stream(1, 1, {});
  sky.tw.seconds(5);
  EXPECT_TRUE(clouds.clouds.empty());
  EXPECT_EQ(sky.live(tags::cloud), 0);
}

// Under the settings panel (time scale 0) and under a pop-up that freezes the room, no cloud moves
// and the pause before the next one holds; both go on where they stopped afterwards.
TEST(CloudAnimation, StandsStillWhileTheGameIsPausedOrTheRoomIsFrozen) {
  for (const bool byTimeScale : {true, false}) {
    SCOPED_TRACE(byTimeScale ? "time scale 0" : "room frozen");
    Sky sky;
    CloudAnimation& clouds = sky.stream(2, 2, {&sky.thing("Cloud", tags::cloud, -30)});
    sky.tw.seconds(1);
    ASSERT_EQ(clouds.clouds.size(), 1u);
    const float x = clouds.clouds[0]->transform().position().x;
    if (byTimeScale)
      sky.tw->time().timeScale = 0;
    else
      sky.room->DisableInteractiveItems();
    sky.tw.seconds(5);
    EXPECT_EQ(clouds.clouds.size(), 1u);
    EXPECT_FLOAT_EQ(clouds.clouds[0]->transform().position().x, x);
    if (byTimeScale)
      sky.tw->time().timeScale = 1;
    else
      sky.room->EnableInteractiveItems();
    sky.tw.seconds(0.9);
    EXPECT_EQ(clouds.clouds.size(), 1u);
    EXPECT_GT(clouds.clouds[0]->transform().position().x, x);
    sky.tw.seconds(0.2);
    EXPECT_EQ(clouds.clouds.size(), 2u);
  }
}

TEST(CloudAnimation, ATemplateThatCouldNeverLeaveIsNamedAndLeftOut) {
  Sky sky;
  GameObject& untagged = sky.thing("Balloon", tags::Untagged, -30);
  GameObject& noCollider = sky.tw->createTemplate("Puff");
  noCollider.tag = tags::cloud;
  GameObject& good = sky.thing("Cloud", tags::cloud, -30);
  CloudAnimation& clouds = sky.stream(1, 1, {&untagged, &noCollider, &good});
  sky.tw.frames(1);
  EXPECT_TRUE(sky.tw.logged(
      "error: CloudAnimation on 'Main Camera': cloudsToInstantiate: 'Balloon' is not tagged \"cloud\", "
      "so the end of the path would never remove it; it is left out"));
  EXPECT_TRUE(sky.tw.logged(
      "error: CloudAnimation on 'Main Camera': cloudsToInstantiate: 'Puff' has no 2D collider, so it "
      "would never meet the end of the path; it is left out"));
  ASSERT_EQ(clouds.cloudsToInstantiate.size(), 1u);
  EXPECT_EQ(clouds.cloudsToInstantiate[0].get(), &good);
  EXPECT_EQ(clouds.clouds.size(), 1u);
}
