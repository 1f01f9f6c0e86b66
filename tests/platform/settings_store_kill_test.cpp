#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/scoped_temp_dir.h"
#include "platform/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Starts the writer on `file`, kills it with SIGKILL `delay` after its start (or after its first
// committed frame, which a slow build may take longer to reach than the delay) and returns the last
// value it printed (0: none), or -1 when it could not be run or ended on its own.
int killWriterAfter(const fs::path& file, std::chrono::microseconds delay, bool afterFirstFrame) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(PLAYHOUSE_SETTINGS_CRASH_WRITER, PLAYHOUSE_SETTINGS_CRASH_WRITER, file.c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string printed;
  char buffer[4096];
  while (afterFirstFrame && printed.find('\n') == std::string::npos) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, n);
  }
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  close(out[0]);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return -1;
  // Only whole lines were printed after their commit; a line cut by the kill does not count.
  const std::size_t end = printed.rfind('\n');
  if (end == std::string::npos) return 0;
  const std::size_t start = printed.rfind('\n', end - 1);
  return std::stoi(printed.substr(start == std::string::npos ? 0 : start + 1, end));
}

TEST(SettingsStoreKill, EveryCommittedFrameSurvivesKillNine) {
  platform::log::setEchoToStderr(false);
  std::vector<std::string> errors;
  const platform::log::Sink previous =
      platform::log::setSink([&](platform::log::Level level, std::string_view text) {
        if (level == platform::log::Level::Error) errors.emplace_back(text);
      });
  testing_support::ScopedTempDir dir;
  const fs::path file = dir.path() / "settings.db";
  int stored = 0;
  for (int kill = 0; kill < 50; ++kill) {
    // A deterministic spread of delays; every fifth kill counts from the start, so it may come while
    // the store is being opened.
    const auto delay = std::chrono::microseconds(500 + (kill * 7919) % 40000);
    const bool afterFirstFrame = kill % 5 != 0;
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us" +
                 (afterFirstFrame ? " from the first frame" : " from the start"));
    const int printed = killWriterAfter(file, delay, afterFirstFrame);
    ASSERT_GE(printed, 0) << "the writer did not run until killed";

    auto store = platform::SettingsStore::open(file);
    ASSERT_TRUE(store->persistent());
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const auto& entry : fs::directory_iterator(dir.path()))
      ASSERT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    const int counter = store->getInt("counter");
    EXPECT_GE(counter, printed) << "a committed frame was lost";
    EXPECT_GE(counter, stored) << "an earlier run's frames were lost";
    // The frame after the last printed one may have committed before its line was written, no more.
    EXPECT_LE(counter, std::max(printed, stored) + 1);
    EXPECT_EQ(store->getInt("counter again"), counter) << "a frame was committed in part";
    stored = counter;
  }
  EXPECT_GT(stored, 0) << "no kill came after a committed frame";
  platform::log::setSink(previous);
  platform::log::setEchoToStderr(true);
}

}  // namespace
