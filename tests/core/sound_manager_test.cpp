/*
 * Drives SoundManager with two audio sources and reads the result from the recording backend,
 * which lists the voices now playing with their clip, volume and loop flag. Effects go through one
 * source, where they overlap, and the loop through the other, where a new clip replaces the old
 * one. The fixture wires both sources by hand before a test plays anything. The sound switch is a
 * static of GameManager, so tests that depend on it set it themselves.
 */
#include "core/sound_manager.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "support/test_world.h"

using namespace platform;

namespace {
struct SoundFixture : ::testing::Test {
  testing_support::TestWorld tw;
  SoundManager* sm = nullptr;
  void SetUp() override {
    GameObject& o = tw->createObject("SoundManager");
    auto& effects = o.addComponent<AudioSource>(AudioSourceSettings{.playOnAwake = false});
    auto& loop = o.addComponent<AudioSource>(AudioSourceSettings{.loop = true, .playOnAwake = false});
    sm = &o.addComponent<SoundManager>();
    sm->effectSource = &effects;
    sm->loopSource = &loop;
  }
  RecordingBackend& rec() { return *tw->audio().recording(); }
  // Gives each voice as clip@volume, in the backend's order. The volume is cut, not rounded, to
  // three characters: 0.5 prints as 0.500000 and becomes 0.5, so differences below a tenth don't
  // show.
  std::vector<std::string> playing() {
    std::vector<std::string> names;
    for (auto& v : rec().voices()) names.push_back(v.clip + "@" + std::to_string(v.volume).substr(0, 3));
    return names;
  }
};
}  // namespace

TEST_F(SoundFixture, EffectsOverlapAndLoopIsReplacedAtOnce) {
  EXPECT_EQ(SoundManager::instance.get(), sm);
  sm->PlayEffect(tw->audio().clip("click"));
  sm->PlayEffect(tw->audio().clip("pop"));
  sm->PlayLoop(tw->audio().clip("music_loop"));
  sm->PlayLoop(tw->audio().clip("door_creak"));
  EXPECT_EQ(playing(), (std::vector<std::string>{"click@1.0", "pop@1.0", "door_creak@1.0"}));
  EXPECT_TRUE(rec().voices().back().loop);
  sm->StopLoop();
  EXPECT_FALSE(sm->loopSource->clip());
  EXPECT_EQ(playing(), (std::vector<std::string>{"click@1.0", "pop@1.0"}));
  sm->StopLoop();  // nothing playing: nothing happens
}

TEST_F(SoundFixture, VolumeZeroSilencesBothSourcesUntilRaised) {
  sm->PlayLoop(tw->audio().clip("music_loop"));
  sm->ChangeVolume(0);
  sm->PlayEffect(tw->audio().clip("click"));
  EXPECT_EQ(playing(), (std::vector<std::string>{"music_loop@0.0", "click@0.0"}));
  sm->ChangeVolume(0.5f);
  // The new volume must reach voices that are already playing as well as ones started later, hence
  // 0.5 for all three.
  sm->PlayEffect(tw->audio().clip("pop"));
  EXPECT_EQ(playing(), (std::vector<std::string>{"music_loop@0.5", "click@0.5", "pop@0.5"}));
}

TEST_F(SoundFixture, TouchSoundsPlayOnceOnTheEffectSourceOnlyWithTheSoundSwitchOnAndAClipSet) {
  struct Case {
    bool soundOn;
    bool clipSet;
    bool managerThere;
    std::vector<std::string> heard;
  } cases[] = {
      {true, true, true, {"thud@1.0"}},
      {false, true, true, {}},
      {true, false, true, {}},
      {true, true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.soundOn << c.clipSet << c.managerThere);
    // Clears what the previous case left in the recording, so that the voices compared below
    // belong to this case alone.
    rec().clear();
    GameManager::soundState = c.soundOn;
    sm->floorDropSound = c.clipSet ? tw->audio().clip("thud") : nullptr;
    // The manager object stays alive in the last case; only the static instance is emptied, and
    // the static call must then do nothing.
    if (c.managerThere)
      SoundManager::instance = sm;
    else
      SoundManager::instance.reset();
    // The clip is named by a pointer to member, so the caller needs no manager at hand to ask for
    // a sound.
    SoundManager::PlayTouchSound(&SoundManager::floorDropSound);
    EXPECT_EQ(playing(), c.heard);
    sm->effectSource->stop();
  }
}

TEST(SoundManager, StartsSilentWhileTheSoundSwitchIsOff) {
  for (const bool soundOn : {true, false}) {
    testing_support::TestWorld tw;
    GameManager::soundState = soundOn;
    GameObject& o = tw->createObject("SoundManager");
    auto& effects = o.addComponent<AudioSource>(AudioSourceSettings{.playOnAwake = false});
    auto& manager = o.addComponent<SoundManager>();
    manager.effectSource = &effects;
    // The switch and the effect source are set before this first frame, since the starting volume
    // is checked right after it.
    tw.frames(1);
    EXPECT_EQ(effects.volume(), soundOn ? 1.0f : 0.0f) << soundOn;
  }
}
