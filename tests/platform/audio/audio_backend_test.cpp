/*
 * Runs one contract over the recording, null and SDL mixer backends: voice ids are nonzero and
 * distinct, a long clip plays until it is stopped or released, and calls on dead ids are ignored.
 * A table supplies a factory for each backend. A factory that returns null gives its reason in
 * whyNot, and that backend is then skipped with a printed note.
 */
#include "platform/audio/audio_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/audio/internal/null_backend.h"
#include "platform/audio/internal/sdl_mixer_backend.h"
#include "platform/audio/recording_backend.h"
#include "platform/audio_clip.h"
#include "platform/scoped_env.h"

using namespace platform;
using testing_support::ScopedEnv;

namespace {
struct BackendCase {
  const char* name;
  std::function<std::unique_ptr<AudioBackend>(std::string& whyNot)> make;
};
const BackendCase kBackends[] = {
    {"recording", [](std::string&) { return std::make_unique<RecordingBackend>(); }},
    {"null", [](std::string&) { return std::make_unique<NullBackend>(); }},
    {"sdl_mixer",
     [](std::string& whyNot) -> std::unique_ptr<AudioBackend> { return SdlMixerBackend::open(whyNot); }},
};
}  // namespace

// The contract every backend keeps; the SDL mixer one runs on SDL's dummy driver (no speaker).
TEST(AudioBackend, VoicesStartPlayUntilStoppedOrReleasedAndNeverCollide) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Five seconds of samples, so that no voice reaches its end while the checks run.
  const auto clip = std::make_shared<const AudioClip>("hum", std::vector<std::int16_t>(44100 * 5, 500));
  for (const BackendCase& c : kBackends) {
    SCOPED_TRACE(c.name);
    std::string whyNot;
    std::unique_ptr<AudioBackend> b = c.make(whyNot);
    if (!b) {
      std::printf("audio backend %s not tested: %s\n", c.name, whyNot.c_str());
      continue;
    }
    // Without a clip no voice starts, and the id is 0.
    EXPECT_EQ(b->startVoice(nullptr, 1, false, "x"), 0u);
    std::vector<AudioBackend::VoiceId> ids;
    for (int i = 0; i < 40; ++i)
      ids.push_back(b->startVoice(clip, 0.5f, i % 2 == 0, "x"));  // more than the mixer starts with
    for (AudioBackend::VoiceId id : ids) EXPECT_TRUE(b->isVoicePlaying(id));
    // Sorting puts equal ids side by side, so unique returns the end only if all 40 differ, and
    // the front is the smallest.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_NE(ids.front(), 0u);
    b->setMasterVolume(0.5f);
    b->setVoiceVolume(ids[0], 0.1f);
    b->setVoicePaused(ids[1], true);
    EXPECT_TRUE(b->isVoicePlaying(ids[1]));  // paused is still playing, for the backend
    b->setVoicePaused(ids[1], false);
    b->stopVoice(ids[0]);
    b->releaseVoice(ids[1]);
    EXPECT_FALSE(b->isVoicePlaying(ids[0]));
    EXPECT_FALSE(b->isVoicePlaying(ids[1]));
    b->stopVoice(ids[0]);  // twice, or unknown: ignored
    b->stopVoice(999999);
    const AudioBackend::VoiceId again = b->startVoice(clip, 1, false, "x");  // reuses freed room
    EXPECT_TRUE(b->isVoicePlaying(again));
    // Room may be reused but the id may not: a caller still holding a dead id must not reach the
    // new sound.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), again), 0);
    // Some of these ids are already dead. The voice in again is left running, so the backend is
    // also destroyed with a voice alive.
    for (AudioBackend::VoiceId id : ids) b->stopVoice(id);
  }
}
