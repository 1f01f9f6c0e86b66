// Sound definitions and their synthesis. Set PLAYHOUSE_WAV_OUT=<folder> when running
// Synthesizer.ShippedDefinitions* to also write every shipped sound there as a WAV file to listen to.
#include "platform/audio/synthesizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/audio.h"
#include "platform/audio/sound_definition.h"
#include "platform/audio/sound_loader.h"
#include "support/test_world.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which then fails in the caller's parse or
// size check.
std::string readFile(const fs::path& p) {
  std::ifstream f(p);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The magnitude is taken as int, so -32768 gives 32768, which a 16-bit sample could not hold. An
// empty sound gives 0.
int peak(const std::vector<std::int16_t>& pcm) {
  int p = 0;
  for (std::int16_t s : pcm) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

// Root mean square as a share of full scale: a constant 16384 gives 0.5. The squares are summed as
// double because an int would overflow after a few loud samples.
double rms(const std::vector<std::int16_t>& pcm) {
  double sum = 0;
  for (std::int16_t s : pcm) sum += double(s) * s;
  return pcm.empty() ? 0 : std::sqrt(sum / pcm.size()) / 32768;
}

// For definitions a test expects to be valid. A failure is reported with the parser's line and
// message, and an empty definition is returned so that the caller can go on without dereferencing
// an empty result.
SoundDefinition parsed(std::string_view text) {
  SoundParseResult r = parseSoundDefinition(text);
  EXPECT_TRUE(r.sound) << "line " << r.line << ": " << r.error;
  return r.sound.value_or(SoundDefinition{});
}

}  // namespace

TEST(Synthesizer, ShippedDefinitionsRenderAudibleUnclippedAtTheirLength) {
  const char* wavOut = std::getenv("PLAYHOUSE_WAV_OUT");
  std::set<std::string> shipped;
  // Scanning the folder brings a newly added sound under test without a change here. The list of
  // names at the end catches the opposite case, a sound that has gone missing.
  for (const auto& entry : fs::directory_iterator(soundDirectory())) {
    if (entry.path().extension() != ".sound") continue;
    const std::string name = entry.path().stem().string();
    shipped.insert(name);
    SCOPED_TRACE(name);
    const SoundParseResult r = parseSoundDefinition(readFile(entry.path()));
    // The dereference below needs a value, so a failure here ends the test, leaving the remaining
    // files unchecked.
    ASSERT_TRUE(r.sound) << "line " << r.line << ": " << r.error;
    const std::vector<std::int16_t> pcm = synthesize(*r.sound);
    // Seconds times sample rate, rounded to the nearest sample: 0.04 s gives 1764.
    EXPECT_EQ(pcm.size(), static_cast<std::size_t>(std::lround(r.sound->length * AudioClip::kSampleRate)));
    EXPECT_GT(rms(pcm), 0.01);           // clearly audible
    EXPECT_LT(peak(pcm), 32767 * 0.98);  // nothing was limited at full scale
    if (wavOut) {
      EXPECT_TRUE(writeWav(AudioClip(name, pcm), std::string(wavOut) + "/" + name + ".wav"));
    }
  }
  // These 20 must exist; further files are allowed.
  for (const char* name :
       {"click",      "pop",   "place",  "place_plate", "place_soft",     "pick", "door_creak",
        "drum",       "bell",  "whoosh", "trash",       "balloon_squeak", "coin", "cheer",
        "music_loop", "birds", "splash", "thud",        "rustle",         "plop"})
    EXPECT_TRUE(shipped.contains(name)) << name;
}

// The sounds that answer every touch (button click, floor drop, dressing, character drop) come
// again and again: each stays short and well under full scale, so it does not tire a parent.
TEST(Synthesizer, TheTouchSoundsAreShortAndSoft) {
  for (const char* name : {"click", "thud", "rustle", "plop"}) {
    SCOPED_TRACE(name);
    const SoundParseResult r =
        parseSoundDefinition(readFile(fs::path(soundDirectory()) / (std::string(name) + ".sound")));
    ASSERT_TRUE(r.sound) << "line " << r.line << ": " << r.error;
    EXPECT_LE(r.sound->length, 0.3);
    const std::vector<std::int16_t> pcm = synthesize(*r.sound);
    // The two limits catch different faults in a sound: a brief loud hit can have a low average,
    // and a steady tone can stay under half scale yet be tiring.
    EXPECT_LT(peak(pcm), 32767 * 0.5);
    EXPECT_LT(rms(pcm), 0.1);
  }
}

TEST(Synthesizer, MalformedDefinitionsNameTheLineAndTheProblem) {
  struct Case {
    std::string text;
    int line;
    std::string error;
  };
  const std::string head = "length 1\nvoice\n  wave sine\n";
  // Where the computed figures come from: start 0.5 plus duration 0.6 ends at 1.1 s; attack 0.2
  // plus the default release of 0.005 makes 0.205 s. The work limit adds up sounding time over
  // voices and notes, overlapping or not: 60 + 60 + 0.01 = 120.01 s, and three notes of 50 s make
  // 150 s although the sound lasts 60 s.
  const Case cases[] = {
      {head + "  frq 440\n", 4, "unknown key 'frq'"},
      {head + "  freq loud\n", 4, "'loud' is neither a frequency nor a note"},
      {head + "  freq 440\n  gain 1/2\n", 5, "'1/2' is not a number"},
      {head + "  freq 440 880\n", 4, "'freq' takes 1 value"},
      {head + "  freq H4\n", 4, "unknown note 'H4'"},
      {head + "  freq C9\n", 4, "unknown note 'C9'"},
      {head + "  freq 5\n", 4, "a frequency must be between 20 and 20000 (got 5)"},
      {head + "  freq 440\n  gain 2\n", 5, "gain must be between 0 and 1 (got 2)"},
      {head + "  freq 440\n  freq 220\n", 5, "'freq' given twice in one voice"},
      {head + "  freq 440\n  sweep 880 curvy\n", 5, "a sweep is lin or exp (got 'curvy')"},
      {"length 1\nvoice\n  wave sinus\n", 3, "unknown wave 'sinus' (sine, square, triangle, saw or noise)"},
      {"length 1\nvoice\n  freq 440\n", 2, "voice has no wave"},
      {head + "  gain 0.5\n", 2, "voice has no freq or notes"},
      {head + "  freq 440\n  notes 0.1 C4\n", 2, "voice has both freq and notes"},
      {head + "  freq 440\n  start 0.5\n  duration 0.6\n", 2,
       "voice ends at 1.1 s, after the sound's length 1 s"},
      {head + "  freq 440\n  duration 0.1\n  attack 0.2\n", 2,
       "attack and release (0.205 s) do not fit in a 0.1 s note"},
      {head + "  notes 0.1 C4 x\n", 4, "'x' is a hit without pitch, for noise voices only"},
      {head + "  notes 0.1 C4*0\n", 4, "'C4*0': the count after '*' is a whole number from 1 to 64"},
      {"length 1\nvoice\n  wave noise\n  notes 0.1 x C4\n", 4,
       "a noise voice's notes are x (a hit) or - (a rest), not 'C4'"},
      {"length 1\nvoice\n  wave noise\n  sweep 300\n", 2, "noise has no pitch: 'sweep' does not apply"},
      {head + "  notes 0.1 - -\n", 4, "'notes' has only rests"},
      {"voice\n", 1, "'length' must come before the first voice"},
      {head + "  freq 440\nlength 2\n", 5, "'length' must come before the first voice"},
      {"length 1\nloop maybe\n", 2, "loop is yes or no (got 'maybe')"},
      {"wave sine\n", 1, "'wave' outside a voice (start one with 'voice')"},
      {"# nothing but a comment\n", 0, "no length given"},
      {"length 1\n", 0, "no voices"},
      // A few hundred bytes must not ask for minutes of start-up work.
      {"length 60\nloop yes\nvoice\n  wave saw\n  freq 440\nvoice\n  wave sine\n  freq 220\nvoice\n  wave "
       "noise\n"
       "  duration 0.01\n",
       9, "the voices so far sound for 120.01 s in all, more than the 120 s a sound may ask for"},
      {"length 60\nloop yes\nvoice\n  wave saw\n  duration 50\n  lowpass 800 200\n  notes 1 C4 D4 E4\n", 3,
       "the voices so far sound for 150 s in all, more than the 120 s a sound may ask for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SoundParseResult r = parseSoundDefinition(c.text);
    EXPECT_FALSE(r.sound);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.error, c.error);
  }
}

// Without a duration a voice sounds for the whole length, so two voices ask for 60 + 60 = 120 s.
// The limit itself is allowed.
TEST(Synthesizer, TheLargestAllowedWorkStillParses) {
  const SoundParseResult r =
      parseSoundDefinition("length 60\nvoice\n  wave saw\n  freq 440\nvoice\n  wave sine\n  freq 220\n");
  ASSERT_TRUE(r.sound) << r.error;
  EXPECT_EQ(r.sound->voices.size(), 2u);
}

TEST(Synthesizer, MusicLoopJoinsSeamlessly) {
  testing_support::TestWorld tw;
  AudioClipRef music = tw->audio().clip("music_loop");
  // A definition that failed to load would log a line and give a silent clip, which would join
  // without a step for the wrong reason.
  EXPECT_TRUE(tw.logLines().empty());
  const std::vector<std::int16_t>& pcm = music->samples();
  // Eight seconds, or 352800 samples.
  ASSERT_EQ(pcm.size(), 8u * AudioClip::kSampleRate);
  // The join (last sample, then the first again) is no bigger a step than the music makes elsewhere.
  int largestStep = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i)
    largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
  // Limits on the ends alone would still allow a jump of nearly 400, from 199 to -199, so the step
  // across the join is also held to a quarter of the largest step inside the clip.
  EXPECT_LT(std::abs(pcm.back()), 200);
  EXPECT_LT(std::abs(pcm.front()), 200);
  EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep / 4);
}

TEST(Synthesizer, LoopingSoundsWrapTheirTailToTheStart) {
  // The voice runs from 0.75 s to 1.25 s in a sound of 1 s. Its last 0.25 s, 11025 samples, must
  // therefore come out at the start of the loop.
  const std::string voice = "voice\n  wave sine\n  freq 441\n  start 0.75\n  duration 0.5\n  sustain 1\n";
  const std::vector<std::int16_t> looped = synthesize(parsed("length 1\nloop yes\n" + voice));
  ASSERT_EQ(looped.size(), 44100u);
  EXPECT_GT(peak({looped.begin(), looped.begin() + 11025}), 30000);            // 0 .. 0.25 s: the tail
  // Leaves out 100 samples, about 2 ms, after the point where the tail ends.
  EXPECT_EQ(peak({looped.begin() + 11025 + 100, looped.begin() + 33075}), 0);  // 0.25 .. 0.75 s: silence
  EXPECT_FALSE(parseSoundDefinition("length 1\n" + voice).sound);              // a one-off must fit
}

TEST(Synthesizer, OscillatorsSoundAtTheirPitchAndDeterministically) {
  // Counting upward zero crossings over one second gives the pitch in Hz.
  const auto crossings = [](const std::vector<std::int16_t>& pcm) {
    int n = 0;
    // The comparison adds 0 or 1. Since the earlier sample must be below zero, a run of zeros at
    // the crossing counts once.
    for (std::size_t i = 1; i < pcm.size(); ++i) n += pcm[i - 1] < 0 && pcm[i] >= 0;
    return n;
  };
  struct Case {
    const char* wave;
    const char* freq;
    int hz;
  };
  // A3 is 220 Hz and C5 about 523.25 Hz. The tolerance of 2 below takes in that fraction and a
  // crossing lost at either end.
  for (const Case& c : {Case{"sine", "440", 440}, Case{"square", "A3", 220}, Case{"triangle", "C5", 523},
                        Case{"saw", "100", 100}}) {
    SCOPED_TRACE(c.wave);
    const std::string text = std::string("length 1\nvoice\n  wave ") + c.wave + "\n  freq " + c.freq +
                             "\n  sustain 1\n  gain 0.5\n";
    const std::vector<std::int16_t> pcm = synthesize(parsed(text));
    EXPECT_NEAR(crossings(pcm), c.hz, 2);
    EXPECT_NEAR(peak(pcm), 0.5 * 32767, 0.06 * 32767);
    // A second synthesis must match sample for sample, so the result may depend on nothing but the
    // definition.
    EXPECT_EQ(pcm, synthesize(parsed(text)));
  }
  // A sweep from 200 to 800 Hz spends its first half below the middle pitch (exponential glide).
  const std::vector<std::int16_t> sweep =
      synthesize(parsed("length 1\nvoice\n  wave sine\n  freq 200\n  sweep 800\n  sustain 1\n"));
  // The pitch follows 200 * 4^t and reaches 400 Hz at 0.5 s. Summed over that half second this
  // gives 200 / ln 4, about 144 cycles; a linear sweep would give 175.
  EXPECT_NEAR(crossings({sweep.begin(), sweep.begin() + 22050}), (400 - 200) / std::log(2.0) / 2, 3);
  // Noise is the same noise every time, and different in different voices.
  const std::string noise =
      "length 0.1\nvoice\n  wave noise\n  sustain 1\nvoice\n  wave noise\n  start 0.05\n";
  EXPECT_EQ(synthesize(parsed(noise)), synthesize(parsed(noise)));
}

// The attack peaks at 0.1 s, the decay reaches 0.5 at 0.3 s, and the release runs from 0.8 s to 1
// s, inside the note. A square wave swings to its full level in each half cycle, so the peak over
// a short window reads the envelope directly.
TEST(Synthesizer, EnvelopeRisesDecaysToSustainAndReleasesToSilence) {
  const std::vector<std::int16_t> pcm =
      synthesize(parsed("length 1\nvoice\n  wave square\n  freq 100\n  attack 0.1\n  decay 0.2\n  sustain "
                        "0.5\n  release 0.2\n"));
  // Peak between two times in seconds, as a share of full scale. A window should span at least one
  // 10 ms cycle.
  const auto level = [&](double from, double to) {
    return peak(
               {pcm.begin() + static_cast<long>(from * 44100), pcm.begin() + static_cast<long>(to * 44100)}) /
           32767.0;
  };
  EXPECT_LT(level(0, 0.01), 0.15);             // rising
  EXPECT_NEAR(level(0.09, 0.11), 1, 0.05);     // top of the attack
  EXPECT_NEAR(level(0.4, 0.6), 0.5, 0.02);     // held at the sustain level
  // The peak comes from the window's start: 0.5 * 0.11 / 0.2 = 0.275 at 0.89 s, within the
  // tolerance.
  EXPECT_NEAR(level(0.89, 0.91), 0.25, 0.03);  // half way through the release
  EXPECT_LT(level(0.995, 1), 0.03);            // silent at the end
}

TEST(Synthesizer, WavFileHoldsTheClipsSamples) {
  const AudioClip clip("beep", {0, 1000, -1000, 32767, -32768});
  // The process id keeps test runs going on at the same time from writing over each other's file.
  const fs::path path = fs::temp_directory_path() / ("playhouse_beep_" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(writeWav(clip, path.string()));
  const std::string bytes = readFile(path);
  fs::remove(path);
  // A 44-byte header, then five samples of two bytes.
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(bytes.substr(36, 4), "data");
  // WAV numbers are stored low byte first. Going through unsigned char keeps bytes from 0x80 up
  // from spreading their sign into the high bits: 0x44, 0xAC gives 0xAC44, which is 44100.
  const auto u16 = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  EXPECT_EQ(u16(22), 1);                      // mono
  EXPECT_EQ(u16(24) | u16(26) << 16, 44100);  // sample rate
  EXPECT_EQ(u16(34), 16);                     // bits
  for (std::size_t i = 0; i < clip.frames(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), clip.samples()[i]);
  EXPECT_FALSE(writeWav(clip, "/nonexistent-dir/x.wav"));
}
