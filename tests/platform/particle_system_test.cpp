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

// A paused effect holds its particles where they are and makes no more, then goes on from there.
TEST(ParticleSystem, PausedItHoldsItsParticlesAndMakesNoneUntilResumed) {
  TestWorld tw;
  auto& fx = tw->createObject("fx").addComponent<ParticleSystem>();
  fx.startLifetime = 1;
  fx.emissionRate = 30;
  fx.startSpeed = 2;
  tw.seconds(0.5);
  const int count = fx.particleCount();
  ASSERT_GT(count, 0);
  const Vec2 first = fx.particles().front().position;
  fx.setPaused(true);
  tw.seconds(2);  // longer than a particle lives
  EXPECT_TRUE(fx.isPaused());
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), count);
  EXPECT_EQ(fx.particles().front().position, first);
  fx.setPaused(false);
  tw.seconds(0.6);
  EXPECT_NE(fx.particles().front().position, first);
  EXPECT_GT(fx.particleCount(), 0);
}

// With an emit box the particles start spread over it (object-local, centred on the object).
TEST(ParticleSystem, AnEmitBoxSpreadsTheStartsOverItsArea) {
  TestWorld tw;
  GameObject& o = tw->createObject("stars");
  o.transform().setPosition({5, 5, 0});
  auto& fx = o.addComponent<ParticleSystem>();
  fx.startSpeed = 0;
  fx.startLifetime = 10;
  fx.emissionRate = 60;
  fx.emitBox = {8, 2};
  tw.seconds(1);
  ASSERT_GT(fx.particleCount(), 40);
  Vec2 mn(1e9f), mx(-1e9f);
  for (const auto& p : fx.particles()) {
    mn = glm::min(mn, p.position);
    mx = glm::max(mx, p.position);
  }
  EXPECT_GE(mn.x, -4);
  EXPECT_LE(mx.x, 4);
  EXPECT_GE(mn.y, -1);
  EXPECT_LE(mx.y, 1);
  EXPECT_GT(mx.x - mn.x, 6) << "spread over the box, not at one point";
  EXPECT_GT(mx.y - mn.y, 1.2f);
  EXPECT_NEAR(fx.worldPosition(fx.particles().front()).x, 5 + fx.particles().front().position.x, 1e-4);
}

// One block of settings configures the whole effect: a copy of the object keeps every field, and
// the effect then plays by them (a held-back burst of a few red dots in the drag layer, gone once
// they have lived).
TEST(ParticleSystem, SettingsConfigureTheEffectAndACopyKeepsThem) {
  EXPECT_EQ(ParticleSystem().settings(), ParticleSettings{}) << "a new effect has the settings' defaults";

  const ParticleSettings burst{.playOnAwake = false,
                               .loop = false,
                               .duration = 0.2f,
                               .emissionRate = 0,
                               .burstCount = 7,
                               .startSpeed = 0,
                               .startLifetime = 0.5f,
                               .startSize = 0.25f,
                               .coneAngle = 90,
                               .gravity = {0, -2},
                               .emitBox = {0, 0},
                               .startColor = {1, 0, 0, 1},
                               .maxParticles = 50,
                               .rendering = {"Drag_Layer", 7}};
  TestWorld tw;
  GameObject& o = tw->createObject("fx");
  o.setActive(false);  // as a scene is built: configured before it wakes
  auto& fx = o.addComponent<ParticleSystem>();
  fx.configure(burst);
  EXPECT_EQ(fx.settings(), burst);
  EXPECT_EQ(fx.renderer().sortingLayerName, "Drag_Layer");
  EXPECT_EQ(fx.emissionRate, 0) << "the fields stay the effect's own";

  const auto& copy = *tw->instantiate(o).getComponent<ParticleSystem>();
  EXPECT_EQ(copy.settings(), burst);

  for (ParticleSystem* effect : {&fx, tw->instantiate(o).getComponent<ParticleSystem>()}) {
    effect->gameObject().setActive(true);
    tw.frames(3);
    EXPECT_FALSE(effect->isPlaying()) << "not played on awake";
    EXPECT_EQ(effect->particleCount(), 0);
    effect->play();
    ASSERT_EQ(effect->particleCount(), 7);
    for (const auto& p : effect->particles()) {
      EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
      EXPECT_FLOAT_EQ(p.lifetime, 0.5f);
    }
    tw.seconds(0.3);
    EXPECT_FALSE(effect->isEmitting()) << "one cycle of 0.2 s, not looped";
    EXPECT_EQ(effect->particleCount(), 7) << "a burst and no emission";
    tw.seconds(0.3);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());
  }
}
