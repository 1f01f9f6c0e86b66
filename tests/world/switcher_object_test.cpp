/*
 * Switches a device on and off by taps and checks its light, particles, sounds and the background
 * music it silences. The fixture builds music and device before the first frame; tests then set
 * the mode, run a frame and tap. In lamp and looping modes touchCount flips: true means off, false
 * means on. In one-shot mode it stays true, and the end of each burst quiets the device and brings
 * the music back.
 */
#include "world/switcher_object.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/audio_source.h"
#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A device at the origin with a 0.1 s click and a 2 s hum, and the background music at 0.7.
class Switcher : public ::testing::Test {
 protected:
  Switcher() {
    auto batch = room.batch();
    GameObject& music = tw->createObject("BGMusic");
    bgMusic = &music.addComponent<AudioSource>(AudioSourceSettings{.volume = 0.7f, .loop = true});
    device = &room.pickable("Device", {0, 0}).addComponent<SwitcherObject>();
    device->tappingSound = silentClip(tw.world(), "click");
    device->loopingSound = silentClip(tw.world(), "hum", 2);
    device->turnOffBGMusic = true;
  }

  // Adds an effect below the device and registers it there. The loop setting is copied from the
  // device at this moment, so isParticleLoopBased has to be set before the call. With no steady
  // emission and a burst of 5, particle counts after a tap are exact.
  ParticleSystem& effect(const std::string& name, float duration) {
    auto batch = room.batch();
    auto& p = tw->createObject(name, &device->transform()).addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.loop = device->isParticleLoopBased;
    p.duration = duration;
    p.emissionRate = 0;
    p.burstCount = 5;
    device->arrayOfParticleSystems.push_back(&p);
    return p;
  }

  // The room is constructed from this world, so the world has to be declared first.
  TestWorld tw;
  RoomFixture room{tw};
  AudioSource* bgMusic;
  SwitcherObject* device;
};

}  // namespace

TEST_F(Switcher, IsATappableTriggerWithALoopingSourceOfItsOwn) {
  for (const bool soundOn : {true, false}) {
    TestWorld tw;
    RoomFixture room(tw);
    GameManager::soundState = soundOn;
    auto& s = room.pickable("Lamp", {0, 0}).addComponent<SwitcherObject>();
    tw.frames(1);
    EXPECT_EQ(s.gameObject().layer, "TappableObject");
    EXPECT_TRUE(s.gameObject().getComponent<Collider2D>()->isTrigger());
    auto* source = s.gameObject().getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_EQ(source->volume(), soundOn ? 1 : 0);
  }
}

TEST_F(Switcher, ALampShowsItsLightWhileOnAndGivesTheMusicItsVolumeBack) {
  Ref<GameObject> glow = tw->createObject("Glow");
  glow->setActive(false);
  device->arrayOfToTurnOn = {glow};
  tw.frames(1);
  room.touchDown({0, 0});
  EXPECT_TRUE(CameraController::stop);
  room.release();
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_FALSE(device->touchCount);
  EXPECT_EQ(bgMusic->volume(), 0);
  EXPECT_EQ(soundsStarted(tw.world()), (std::vector<std::string>{"click@Device", "hum@Device"}));
  // No time has passed since the tap, so the hum is looked for at the end of the list, after the
  // click.
  EXPECT_EQ(soundsPlaying(tw.world()).back(), "hum@Device");

  room.tap({0, 0});
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_TRUE(device->touchCount);
  EXPECT_FLOAT_EQ(bgMusic->volume(), 0.7f);
  EXPECT_EQ(device->gameObject().getComponent<AudioSource>()->clip(), nullptr);
  for (const std::string& s : soundsPlaying(tw.world())) EXPECT_NE(s, "hum@Device");
}

TEST_F(Switcher, ALoopingEffectRunsUntilSwitchedOff) {
  device->isParticleSystemBased = true;
  ParticleSystem& steam = effect("Steam", 1);
  tw.frames(1);
  room.tap({0, 0});
  // Three seconds is well past the effect's one-second duration, so it can still be emitting only
  // because it loops.
  tw.seconds(3);
  EXPECT_TRUE(steam.isEmitting());
  room.tap({0, 0});
  EXPECT_FALSE(steam.isEmitting());
  EXPECT_TRUE(device->touchCount);
}

// A tap with a one-second splash: every tap is a fresh burst and restarts the sound, and each
// burst's sequence stops the sound when its second is over, so the first of two quick taps cuts
// off the sound of the second.
TEST_F(Switcher, EveryTapOfAOneShotDeviceIsABurstWhoseSequenceEndsTheSound) {
  device->isParticleSystemBased = true;
  device->isParticleLoopBased = false;
  ParticleSystem& splash = effect("Splash", 1);
  // Three rounds take 3.3 seconds, so a 10-second lifetime keeps the earlier particles alive and
  // the counts add up to 5, 10 and 15.
  splash.startLifetime = 10;
  tw.frames(1);
  auto humming = [&] {
    // The empty check comes first because back() on an empty vector is undefined.
    return !soundsPlaying(tw.world()).empty() && soundsPlaying(tw.world()).back() == "hum@Device";
  };
  for (int burst = 1; burst <= 3; ++burst) {
    room.tap({0, 0});
    EXPECT_TRUE(device->touchCount) << "a burst never leaves the device on";
    EXPECT_EQ(splash.particleCount(), 5 * burst);
    EXPECT_EQ(bgMusic->volume(), 0);
    // The two waits bracket the one-second burst: at 0.9 the sound still runs, at 1.1 it has
    // stopped.
    tw.seconds(0.9);
    EXPECT_TRUE(humming());
    tw.seconds(0.2);
    EXPECT_FALSE(humming());
    EXPECT_FLOAT_EQ(bgMusic->volume(), 0.7f) << "the music comes back when the device goes quiet";
  }
  EXPECT_EQ(soundsStarted(tw.world()).size(), 6u) << "a click and the sound for each burst";

  room.tap({0, 0});
  tw.seconds(0.5);
  room.tap({0, 0});
  EXPECT_TRUE(humming());
  // This is 1.05 seconds after the first tap but 0.55 after the second, whose own sequence would
  // end at 1.5.
  tw.seconds(0.55);
  EXPECT_FALSE(humming()) << "the first tap's sequence ends the sound the second tap started";
  EXPECT_FLOAT_EQ(bgMusic->volume(), 0.7f);
  // Now at 1.55 the second sequence is over too, and it must leave the restored volume alone.
  tw.seconds(0.5);
  EXPECT_FLOAT_EQ(bgMusic->volume(), 0.7f);
}

TEST_F(Switcher, WithoutBackgroundMusicItStillSwitchesAndSaysWhatIsMissing) {
  // The music goes before the first frame runs. bgMusic dangles from here on, so this test must
  // not read it.
  tw->destroy(bgMusic->gameObject());
  tw.frames(1);
  room.tap({0, 0});
  EXPECT_FALSE(device->touchCount);
  EXPECT_TRUE(tw.logged("SwitcherObject on 'Device': no BGMusic audio source to silence"));
  room.tap({0, 0});
  EXPECT_TRUE(device->touchCount);
}
