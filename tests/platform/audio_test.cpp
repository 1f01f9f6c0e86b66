/*
 * Tests audio sources and the audio system by what reaches the backend. The fixture's world plays
 * into a recording backend; helpers turn its starts and stops into text lines and its live voices
 * into a list of names, which tests compare after moving the world's time on. A voice that reaches
 * its end leaves the list without an entry, so a "stop" line means something cut it short. The
 * last test opens a device in place of the recording backend, and from then on those helpers
 * cannot be used.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/internal/sdl_mixer_backend.h"
#include "platform/audio/recording_backend.h"
#include "platform/scene_registry.h"
#include "platform/scoped_env.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::ScopedEnv;

namespace {

class Audio : public ::testing::Test {
 protected:
  AudioSystem& audio() { return tw->audio(); }
  // recording() is null once openDevice has replaced the backend, so this holds only until then.
  RecordingBackend& rec() { return *audio().recording(); }
  // A clip of a constant level (what plays is not listened to here, only when and how loud).
  AudioClipRef clip(const std::string& name, double seconds) {
    // Seconds are cut to whole samples: 0.25 s gives 11025.
    return audio().makeClip(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100), 1000));
  }
  // Sources play on awake by default. Turning that off leaves the journal with the plays a test
  // asks for.
  static AudioSourceSettings quiet() {
    AudioSourceSettings s;
    s.playOnAwake = false;
    return s;
  }
  AudioSource& source(GameObject& o, AudioSourceSettings s = quiet()) {
    return o.addComponent<AudioSource>(std::move(s));
  }
  AudioSource& source(const std::string& name, AudioSourceSettings s = quiet()) {
    return source(tw->createObject(name), std::move(s));
  }
  // "start click 0.50 loop @Radio" / "stop click @Radio" for every entry so far.
  std::vector<std::string> journal() {
    std::vector<std::string> out;
    for (const RecordedSound& e : rec().entries()) {
      // Volumes recorded here lie within 0..1, so the text is like " 0.50" and fits with room to
      // spare. It is added to start lines only.
      char volume[16];
      std::snprintf(volume, sizeof volume, " %.2f", e.volume);
      const bool start = e.kind == RecordedSound::Kind::Start;
      out.push_back((start ? "start " : "stop ") + e.clip + (start ? volume : "") +
                    (start && e.loop ? " loop" : "") + " @" + e.source);
    }
    return out;
  }
  // Paused voices are still listed, with a mark; ended and stopped ones are gone.
  std::vector<std::string> playing() {
    std::vector<std::string> out;
    for (const RecordingBackend::Voice& v : rec().voices())
      out.push_back(v.clip + (v.paused ? " paused" : ""));
    return out;
  }
  using Lines = std::vector<std::string>;

  testing_support::TestWorld tw;
};

}  // namespace

TEST_F(Audio, OneShotsOverlapEachOtherAndTheSourcesOwnClip) {
  AudioSource& s = source("SoundManager", {.clip = clip("music", 2), .loop = true, .playOnAwake = false});
  s.play();
  s.playOneShot(clip("click", 0.1));
  s.playOneShot(clip("click", 0.1), 0.5f);
  EXPECT_EQ(journal(), (Lines{"start music 1.00 loop @SoundManager", "start click 1.00 @SoundManager",
                              "start click 0.50 @SoundManager"}));
  EXPECT_EQ(playing(), (Lines{"music", "click", "click"}));
  EXPECT_TRUE(s.isPlaying());
  tw.seconds(0.2);  // the one-shots have ended on their own: no stop recorded
  EXPECT_EQ(playing(), Lines{"music"});
  EXPECT_EQ(rec().entries().size(), 3u);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(Audio, PlayRestartsOrReplacesOnlyTheSourcesOwnClip) {
  AudioSource& s = source("Loop", {.clip = clip("water", 1), .loop = true, .playOnAwake = false});
  s.play();
  s.playOneShot(clip("splash", 0.8));
  tw.seconds(0.5);
  // The source's running voice is stopped before the new one starts, hence "stop water" ahead of
  // the second "start water". The splash, a one-shot, is left alone: with 0.3 s still to go it is
  // in the list at the end.
  s.play();  // from the start again
  EXPECT_NEAR(s.time(), 0, 1e-9);
  s.setClip(clip("engine", 1));  // a new clip stops the old one
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_EQ(journal(),
            (Lines{"start water 1.00 loop @Loop", "start splash 1.00 @Loop", "stop water @Loop",
                   "start water 1.00 loop @Loop", "stop water @Loop", "start engine 1.00 loop @Loop"}));
  EXPECT_EQ(playing(), (Lines{"splash", "engine"}));
}

TEST_F(Audio, LoopsPlayOnPastTheirLengthAndOtherClipsEnd) {
  struct Case {
    bool loop;
    double after;
    bool playing;
    double time;
  };
  // The clip lasts 0.5 s. A loop's time wraps: 0.55 s reads 0.05, and 2.1 s, after four full
  // rounds, reads 0.1. A clip that has ended reads 0.
  for (const Case& c : {Case{false, 0.25, true, 0.25}, Case{false, 0.55, false, 0},
                        Case{true, 0.55, true, 0.05}, Case{true, 2.1, true, 0.1}}) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " after " << c.after);
    // A world per row keeps voices of earlier rows out of voiceCount.
    testing_support::TestWorld world;
    GameObject& o = world->createObject("Toy");
    AudioClipRef half = world->audio().makeClip("half", std::vector<std::int16_t>(22050, 1));
    AudioSource& s =
        o.addComponent<AudioSource>(AudioSourceSettings{.clip = half, .loop = c.loop, .playOnAwake = false});
    s.play();
    world.seconds(c.after);
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_NEAR(s.time(), c.time, 1e-6);
    EXPECT_EQ(world->audio().voiceCount(), c.playing ? 1u : 0u);
  }
}

TEST_F(Audio, StopAndPauseActOnTheClipAndTheOneShots) {
  AudioSource& s = source("Radio", {.clip = clip("song", 2), .playOnAwake = false});
  s.play();
  s.playOneShot(clip("beep", 1));
  tw.seconds(0.5);
  // Pausing reaches the one-shots too. The source reports that it is not playing, although the
  // backend keeps both voices.
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(playing(), (Lines{"song paused", "beep paused"}));
  tw.seconds(3);  // paused voices neither advance nor end
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  tw.seconds(0.25);
  EXPECT_NEAR(s.time(), 0.75, 1e-6);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  EXPECT_TRUE(playing().empty());
  // Pausing and resuming leave no entries; the two stops come from stop(), the source's own clip
  // first.
  EXPECT_EQ(journal(), (Lines{"start song 1.00 @Radio", "start beep 1.00 @Radio", "stop song @Radio",
                              "stop beep @Radio"}));
  EXPECT_NEAR(rec().entries()[0].time, 0, 1e-9);  // real seconds
  // Entries are stamped with the world's real time, and the paused stretch counts: 0.5 + 3 + 0.25
  // = 3.75 s.
  EXPECT_NEAR(rec().entries()[3].time, 3.75, 1e-9);
  s.stop();  // stopping nothing records nothing
  EXPECT_EQ(rec().entries().size(), 4u);
}

TEST_F(Audio, SourceVolumeOneShotScaleAndGlobalVolumeMultiply) {
  struct Case {
    float volume;
    float scale;
    float global;
    bool mute;
    float heard;
  };
  // The volume heard is source volume times scale times global volume, or 0 when muted. For
  // example 0.8 * 1 * 0.5 = 0.4, while 1.5 counts as 1 and a global volume of -1 as 0.
  const Case cases[] = {
      {1, 1, 1, false, 1},
      {0.5f, 1, 1, false, 0.5f},
      {0.5f, 0.5f, 1, false, 0.25f},
      {0.8f, 1, 0.5f, false, 0.4f},
      {1, 1, 1, true, 0},
      {1.5f, 1, 1, false, 1},  // volumes are clamped to 0..1
      {1, 1, -1, false, 0},
      {0, 1, 1, false, 0},
  };
  AudioSource& s = source("Fx");
  const AudioClipRef ding = clip("ding", 0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " x " << c.scale << " x " << c.global << " mute "
                                    << c.mute);
    s.setVolume(c.volume);
    s.setMute(c.mute);
    audio().setGlobalVolume(c.global);
    // Drops the entries of earlier rows, so that starts()[0] belongs to this one.
    rec().clear();
    s.playOneShot(ding, c.scale);
    ASSERT_EQ(rec().starts().size(), 1u);
    EXPECT_FLOAT_EQ(rec().starts()[0].volume, c.heard);
  }
}

TEST_F(Audio, VolumeChangesApplyAtOnceAndSilenceLaterPlays) {
  AudioSource& s = source("SoundManager", {.clip = clip("loop", 1), .loop = true, .playOnAwake = false});
  s.play();
  // Reads the loop's live voice, the first one started, rather than its journal entry, which keeps
  // the volume it started with.
  const auto heard = [&] { return rec().voices().at(0).volume; };
  s.setVolume(0.4f);
  EXPECT_FLOAT_EQ(heard(), 0.4f);
  audio().setGlobalVolume(0.5f);
  // 0.4 * 0.5 = 0.2: the global volume also reaches voices already playing.
  EXPECT_FLOAT_EQ(heard(), 0.2f);
  s.setMute(true);
  EXPECT_FLOAT_EQ(heard(), 0);
  s.setMute(false);
  s.setVolume(0);  // silenced: what plays later stays silent too
  EXPECT_FLOAT_EQ(heard(), 0);
  s.playOneShot(clip("click", 0.1));
  // A silenced source still starts its voice and leaves an entry, with volume 0.
  EXPECT_FLOAT_EQ(rec().entries().back().volume, 0);
  s.setVolume(1);
  audio().setGlobalVolume(1);
  s.playOneShot(clip("click", 0.1));
  EXPECT_FLOAT_EQ(rec().entries().back().volume, 1);
  EXPECT_FLOAT_EQ(heard(), 1);
}

TEST_F(Audio, InactiveDisabledOrDestroyedSourcesFallSilent) {
  GameObject& room = tw->createObject("Room");
  GameObject& radio = tw->createObject("Radio", &room.transform());
  AudioSource& s = source(radio, {.clip = clip("song", 5), .loop = true, .playOnAwake = false});
  s.play();
  s.playOneShot(clip("beep", 1));
  room.setActive(false);  // the parent going inactive stops both
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(playing().empty());
  // Playing on an inactive source starts no voice and logs a line with the object's full path. The
  // two kinds of play have different messages.
  s.play();
  s.playOneShot(clip("beep", 1));
  EXPECT_EQ(tw.logLines(), (Lines{"Can not play a disabled audio source: Room/Radio",
                                  "Can not play a one-shot on a disabled audio source: Room/Radio"}));
  room.setActive(true);  // not playing on awake: stays silent
  EXPECT_TRUE(playing().empty());
  s.play();
  // Disabling the component alone silences it just as an inactive parent does. Enabling it again
  // resumes nothing, so the next play() is a fresh start.
  s.setEnabled(false);
  EXPECT_TRUE(playing().empty());
  s.setEnabled(true);
  s.play();
  tw->destroy(radio);
  EXPECT_EQ(playing(), Lines{"song"});  // until the end of the frame, like the object itself
  tw.frames(1);
  EXPECT_TRUE(playing().empty());
  EXPECT_EQ(journal(), (Lines{"start song 1.00 loop @Radio", "start beep 1.00 @Radio", "stop song @Radio",
                              "stop beep @Radio", "start song 1.00 loop @Radio", "stop song @Radio",
                              "start song 1.00 loop @Radio", "stop song @Radio"}));
}

namespace {
// Registered while the program initialises, so the scene can be loaded by name in the test below.
// The function runs when the scene is loaded and lays out one object for each way a source can
// start or stay silent.
SceneRegistration audioScene("AudioOnAwake", [](World& w) {
  GameObject& hidden = w.createObject("Hidden");  // played while built, then hidden before the scene starts
  hidden.addComponent<AudioSource>(AudioSourceSettings{.clip = w.audio().clip("pop"), .playOnAwake = false})
      .play();
  hidden.setActive(false);
  const AudioClipRef birds = w.audio().clip("birds");
  w.createObject("Garden").addComponent<AudioSource>(AudioSourceSettings{.clip = birds, .loop = true});
  w.createObject("Quiet").addComponent<AudioSource>(AudioSourceSettings{.clip = birds, .playOnAwake = false});
  w.createObject("Empty").addComponent<AudioSource>();
  GameObject& later = w.createObject("Later");
  later.addComponent<AudioSource>(AudioSourceSettings{.clip = w.audio().clip("bell")});
  // Switched off after its source was added, and yet no bell is recorded at load: playing on awake
  // waits until the scene has been built, whereas the explicit play() on Hidden sounds at once.
  later.setActive(false);
});
}  // namespace

TEST_F(Audio, PlayOnAwakeStartsWheneverTheSourceBecomesActiveAndEnabled) {
  tw->loadSceneNow("AudioOnAwake");
  // Not on awake, without a clip, or inactive: silent.
  EXPECT_EQ(journal(),
            (Lines{"start pop 1.00 @Hidden", "stop pop @Hidden", "start birds 1.00 loop @Garden"}));
  rec().clear();
  GameObject& garden = *tw->find("Garden");
  garden.setActive(false);
  garden.setActive(true);  // woken again: plays again, as in the engine the game was made for
  GameObject* later = nullptr;
  // Later is inactive, and this walk has to reach inactive objects too. The last object of that
  // name is kept; without one the pointer stays null and the next line would fail.
  tw->forEachObject([&](GameObject& o) { later = o.name == "Later" ? &o : later; });
  later->setActive(true);
  // A template never plays; its copies take its configuration and each plays on its own.
  GameObject& car = tw->createTemplate("Car");
  car.addComponent<AudioSource>(AudioSourceSettings{.clip = clip("engine", 1), .loop = true});
  tw->instantiate(car);
  tw->instantiate(car);
  EXPECT_EQ(journal(), (Lines{"stop birds @Garden", "start birds 1.00 loop @Garden", "start bell 1.00 @Later",
                              "start engine 1.00 loop @Car", "start engine 1.00 loop @Car"}));
  // Birds, bell and two engines. No time passes after they start, so the bell has not ended yet.
  EXPECT_EQ(audio().voiceCount(), 4u);
  EXPECT_TRUE(tw.logLines().empty());
}

TEST_F(Audio, SoundsRunInRealTimeAndAtTheirPitch) {
  AudioSource& frozen = source("Paused game", {.clip = clip("jingle", 0.5), .playOnAwake = false});
  AudioSource& fast = source("Chipmunk", {.clip = clip("voice", 0.5), .playOnAwake = false, .pitch = 2});
  tw->time().timeScale = 0;  // the settings panel stops the game, not its sounds
  frozen.play();
  fast.play();
  tw.seconds(0.2);
  EXPECT_NEAR(frozen.time(), 0.2, 1e-6);
  // 0.2 s at pitch 2 covers 0.4 s of the clip.
  EXPECT_NEAR(fast.time(), 0.4, 1e-6);  // seconds of the clip, heard twice as fast
  tw.seconds(0.1);
  EXPECT_TRUE(frozen.isPlaying());
  // After 0.3 s the fast source has covered 0.6 s, past its 0.5 s clip; the other one ends in the
  // next step, at 0.55 s.
  EXPECT_FALSE(fast.isPlaying());
  tw.seconds(0.25);
  EXPECT_FALSE(frozen.isPlaying());
}

TEST_F(Audio, LibraryMakesEachClipOnceAndKeepsMadeClips) {
  const AudioClipRef click = audio().clip("click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name(), "click");
  EXPECT_EQ(click->sampleRate(), 44100);
  EXPECT_NEAR(click->length(), 0.04, 1e-9);
  // Compares references, not contents: the second request must give the very same clip.
  EXPECT_EQ(audio().clip("click"), click);
  const AudioClipRef made = clip("custom", 0.25);
  // A clip made in code is kept under its name, so asking for it looks for no file and logs
  // nothing.
  EXPECT_EQ(audio().clip("custom"), made);
  EXPECT_TRUE(tw.logLines().empty());
  source("Fx").playOneShot(nullptr);
  EXPECT_EQ(tw.logLines(), Lines{"error: PlayOneShot was called with no audio clip: Fx"});
}

TEST_F(Audio, DeviceTakesOverOrTheGameGoesOnSilently) {
  AudioSource& s = source("BGMusic", {.clip = clip("tune", 2), .loop = true, .playOnAwake = false});
  s.play();
  {
    // SDL takes its driver name from the environment when audio is opened, so the variable must be
    // set before openDevice is called.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    audio().openDevice();
  }
  ASSERT_EQ(tw.logLines().size(), 1u);
  EXPECT_TRUE(tw.logLines()[0].starts_with("error: No sound: the audio device could not be opened ("))
      << tw.logLines()[0];
  // The recording backend is gone even though opening failed. What takes its place still accepts
  // plays, so game code need not check for a device.
  EXPECT_FALSE(audio().recording());
  EXPECT_FALSE(s.isPlaying());  // the old backend's voices went with it
  s.play();
  EXPECT_TRUE(s.isPlaying());  // silently
  tw.clearLog();

  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  audio().openDevice();
  // Where even the dummy driver cannot be opened the rest is skipped. The silent fallback has been
  // checked by then.
  if (!tw.logLines().empty()) GTEST_SKIP() << "no audio device here: " << tw.logLines()[0];
  EXPECT_NE(dynamic_cast<SdlMixerBackend*>(&audio().backend()), nullptr);
  // Opening the device changed the backend again, so the source has to be started anew.
  s.play();
  s.playOneShot(audio().clip("click"));
  audio().setGlobalVolume(0.5f);
  s.setVolume(0.5f);
  tw.seconds(0.1);
  EXPECT_TRUE(s.isPlaying());
  // The click lasts 0.04 s, less than the 0.1 s that passed; the looping tune remains.
  EXPECT_EQ(audio().voiceCount(), 1u);  // the click has ended
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().voiceCount(), 0u);
}
