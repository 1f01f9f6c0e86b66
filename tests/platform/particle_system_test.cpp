#include "platform/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(ParticleSystem, PlayStopIsPlayingAndDuration) {
  TestWorld tw;
  GameObject& o = tw->createObject("fx");
  o.setActive(false);
  auto& fx = o.addComponent<ParticleSystem>();
  fx.loop = false;
  fx.duration = 1;
  fx.startLifetime = 0.5f;
  fx.emissionRate = 30;
  fx.burstCount = 4;
  o.setActive(true);  // plays on awake
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 4);
  tw.seconds(1.0);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());  // still has particles in flight
  tw.seconds(0.6);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);

  // Looping keeps playing; stop ends emission at once and lets particles fly out.
  fx.loop = true;
  fx.maxParticles = 12;
  fx.play();
  tw.seconds(3);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 12);  // capped
  fx.stop();
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_GT(fx.particleCount(), 0);
  tw.seconds(0.6);
  EXPECT_EQ(fx.particleCount(), 0);

  // A copy carries the configuration, not the running state; playOnAwake off means it waits.
  fx.playOnAwake = false;
  GameObject& copy = tw->instantiate(o);
  const auto* copyFx = copy.getComponent<ParticleSystem>();
  EXPECT_FALSE(copyFx->isPlaying());
  EXPECT_EQ(copyFx->maxParticles, 12);
  EXPECT_FLOAT_EQ(copyFx->duration, 1);
}

TEST(ParticleSystem, ParticlesFlyUpTheConeUnderGravityInTheObjectsSpace) {
  TestWorld tw;
  GameObject& o = tw->createObject("fx");
  o.transform().setPosition({5, 0, 0});
  o.transform().setLocalScale({2, 2, 1});
  auto& fx = o.addComponent<ParticleSystem>();
  fx.stop();
  fx.emissionRate = 0;
  fx.burstCount = 20;
  fx.coneAngle = 10;
  fx.startSpeed = 6;
  fx.startSize = 0.5f;
  fx.gravity = {0, -6};
  fx.play();
  tw.frames(30);  // half a second: up by 3, down by 0.75 in local units
  ASSERT_EQ(fx.particleCount(), 20);
  for (const auto& p : fx.particles()) {
    EXPECT_NEAR(p.position.y, 2.25f, 0.2f);
    EXPECT_LT(std::abs(p.position.x), 0.6f);
    EXPECT_NEAR(fx.worldPosition(p).y, 2 * p.position.y, 1e-4f);
    EXPECT_FLOAT_EQ(fx.worldSize(p), 1.0f);
  }
  EXPECT_TRUE(fx.bounds().contains2D({5, 4.5f}));
}
