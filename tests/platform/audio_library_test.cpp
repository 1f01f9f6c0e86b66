/*
 * Checks what a request for a sound gives when its definition is broken, absent or badly named:
 * one log line with the reason, and a short silent clip under the requested name, which a repeated
 * request returns again. A temporary folder holding one broken definition becomes the asset root
 * through PLAYHOUSE_ASSETS.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/audio.h"
#include "platform/scoped_env.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::ScopedEnv;

TEST(AudioLibrary, BrokenOrMissingSoundsLogOneLineAndGiveANamedSilentClip) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("playhouse_sounds_" + std::to_string(::getpid()));
  fs::create_directories(root / "sounds");
  std::ofstream(root / "sounds" / "broken.sound") << "length 0.5\nvoice\n  wave sine\n  frq 440\n";
  ScopedEnv env("PLAYHOUSE_ASSETS", root.string());
  const std::string dir = (root / "sounds").string();
  struct Case {
    std::string name;
    std::string line;
  };
  // The last two rows name no file: the name itself is refused, since ".." would lead out of the
  // sounds folder.
  const Case cases[] = {
      {"broken", "error: Sound 'broken' is silent: " + dir + "/broken.sound:4: unknown key 'frq'"},
      {"nothing_here", "error: Sound 'nothing_here' is silent: " + dir + "/nothing_here.sound not found"},
      {"../secret",
       "error: Sound '../secret' is silent: not a valid sound name (letters, digits, '_', '-' and '/')"},
      {"", "error: Sound '' is silent: not a valid sound name (letters, digits, '_', '-' and '/')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row starts with no log lines and no clips from the row before.
    testing_support::TestWorld tw;
    const AudioClipRef first = tw->audio().clip(c.name);
    const AudioClipRef again = tw->audio().clip(c.name);
    // Two requests, one line: the silent clip is kept, so repeated requests do not flood the log.
    EXPECT_EQ(tw.logLines(), std::vector<std::string>{c.line});
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->name(), c.name);
    EXPECT_NEAR(first->length(), 0.1, 1e-9);
    EXPECT_TRUE(
        std::all_of(first->samples().begin(), first->samples().end(), [](std::int16_t s) { return s == 0; }));
  }
  fs::remove_all(root);
}
