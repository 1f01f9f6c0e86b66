// A game killed with SIGKILL while a child rearranges the kitchen leaves a settings file that opens
// whole, and a kitchen that comes back from it as one committed frame: never half of a room.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/scoped_temp_dir.h"
#include "platform/settings_store.h"
#include "support/test_world.h"
#include "world/interactable.h"
#include "world/room_memory.h"

namespace {

namespace fs = std::filesystem;

// Starts the game on `script` and `dataDir`.
pid_t startGame(const std::string& script, const fs::path& dataDir) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  execl(PLAYHOUSE_BINARY, PLAYHOUSE_BINARY, "--headless", "--scene", "2-Kitchen", "--script", script.c_str(),
        "--data-dir", dataDir.c_str(), nullptr);
  _exit(127);
}

// How long this build takes from its start to a kitchen that has settled and been saved once.
std::chrono::milliseconds timeToFirstSave(const fs::path& dir) {
  const fs::path script = dir / "settle.script";
  std::ofstream(script) << "# scene: 2-Kitchen\nwait 1.2\n";
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = startGame(script, dir / "settle");
  int status = 0;
  waitpid(pid, &status, 0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// Plays the rearranging script on `dataDir` and kills the game with SIGKILL after `delay`; false
// when it could not be run or ended on its own.
bool killGameAfter(const fs::path& dataDir, std::chrono::milliseconds delay) {
  const pid_t pid =
      startGame(std::string(PLAYHOUSE_SOURCE_DIR) + "/tests/scenes/kitchen_rearranging.script", dataDir);
  if (pid < 0) return false;
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::map<std::string, int> thingCounts(testing_support::TestWorld& tw) {
  std::map<std::string, int> out;
  tw->forEachObject([&](platform::GameObject& o) {
    if (o.getComponent<Interactable>()) ++out[o.name];
  });
  return out;
}

TEST(RoomMemoryKill, AKilledGameLeavesWholeRooms) {
  testing_support::ScopedTempDir dir;
  const fs::path file = dir.path() / "settings.db";
  const std::string key = RoomMemory::keyOf("2-Kitchen");
  std::map<std::string, int> built;
  {
    testing_support::TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow("2-Kitchen"));
    built = thingCounts(tw);
  }
  // Kills spread over a build's own pace: from before the kitchen is built to well into the play.
  const auto settled = timeToFirstSave(dir.path());
  int saved = 0;
  std::string last;
  for (int kill = 0; kill < 100; ++kill) {
    // A deterministic spread.
    const auto delay = settled * (20 + (kill * 7919) % 200) / 100;
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " ms");
    ASSERT_TRUE(killGameAfter(dir.path(), delay)) << "the game did not run until killed";

    std::vector<std::string> errors;
    platform::log::setEchoToStderr(false);
    const platform::log::Sink previous =
        platform::log::setSink([&](platform::log::Level level, std::string_view text) {
          if (level == platform::log::Level::Error) errors.emplace_back(text);
        });
    std::optional<platform::SettingsStore::Blob> blob;
    {
      auto store = platform::SettingsStore::open(file);
      EXPECT_TRUE(store->persistent());
      if (const auto* found = store->findBlob(key)) blob = *found;
    }
    platform::log::setSink(previous);
    platform::log::setEchoToStderr(true);
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const auto& entry : fs::directory_iterator(dir.path()))
      ASSERT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
    if (!blob) {
      EXPECT_EQ(saved, 0) << "a saved kitchen was lost";
      continue;
    }
    if (blob->bytes == last) continue;
    ++saved;
    last = blob->bytes;
    // The kitchen built from it: no damage found, nothing doubled or lost.
    testing_support::TestWorld tw;
    tw->settings().setBlob(key, *blob);
    ASSERT_TRUE(tw->loadSceneNow("2-Kitchen"));
    tw.frames(1);
    for (const std::string& line : tw.logLines()) EXPECT_FALSE(line.starts_with("error: ")) << line;
    EXPECT_EQ(thingCounts(tw), built);
  }
  EXPECT_GT(saved, 5) << "too few kills came after a settled kitchen";
}

}  // namespace
