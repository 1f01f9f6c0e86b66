/*
 * Checks the app services: which addresses may be opened, how one reaches the desktop opener, and
 * how device state, vibration and the clock can be replaced. The fixture diverts the log so that
 * error lines land in a vector, where the address tests read refusals and launch failures.
 * Recording mode notes addresses without starting a process; the tests that do start one go
 * through FakeOpener. FakeOpener changes PATH for the whole process, so it has to exist before an
 * address is opened.
 */
#include "platform/app_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/scoped_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Reachability;
using testing::ElementsAre;
using testing::HasSubstr;

class AppServices : public testing::Test {
 protected:
  void SetUp() override {
    platform::log::setEchoToStderr(false);
    // The sink captures this, so TearDown must put the previous one back before the fixture and
    // errors_ are destroyed. Messages below Error are dropped, which lets tests count failures
    // exactly.
    previousSink_ = platform::log::setSink([this](platform::log::Level level, std::string_view text) {
      if (level == platform::log::Level::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override {
    platform::log::setSink(previousSink_);
    platform::log::setEchoToStderr(true);
  }

  platform::AppServices services_;
  std::vector<std::string> errors_;
  platform::log::Sink previousSink_;
};

TEST_F(AppServices, OpensOnlyHttpsAndStoreAddresses) {
  struct Case {
    const char* url;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"https://play.example.com/store/apps/details?id=com.playhouse.pretendplay", nullptr},
      {"market://details?id=com.playhouse.pretendplay", nullptr},
      {"http://play.example.com/", "only https:// and market:// addresses may be opened"},
      {"file:///etc/passwd", "only https:// and market:// addresses may be opened"},
      {"javascript:alert(1)", "only https:// and market:// addresses may be opened"},
      {"HTTPS://example.com/", "only https:// and market:// addresses may be opened"},
      {"https://x y", "it contains a space, control or non-ASCII character"},
      {"https://x\n\"forged\" log line", "it contains a space, control or non-ASCII character"},
      {"https://\xC3\xA9xample.com", "it contains a space, control or non-ASCII character"},
      {"https://", "nothing follows https://"},
      {"", "no address"},
  };
  services_.setRecording(true);
  std::vector<std::string> accepted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each row, so that the count of 1 below speaks of this address alone.
    errors_.clear();
    EXPECT_EQ(services_.openUrl(c.url), c.refusal == nullptr);
    if (c.refusal) {
      ASSERT_EQ(errors_.size(), 1u);
      EXPECT_THAT(errors_[0], HasSubstr(std::string("(") + c.refusal + ")"));
      EXPECT_THAT(errors_[0], testing::StartsWith("openUrl: refused \""));
      // One row carries a newline and text shaped like a second log line. The refusal quotes the
      // address, so the newline must not survive into the log, or one refusal would read as two
      // entries.
      EXPECT_EQ(errors_[0].find('\n'), std::string::npos);
    } else {
      EXPECT_TRUE(errors_.empty());
      accepted.emplace_back(c.url);
    }
  }
  EXPECT_EQ(services_.openedUrls(), accepted);
}

// Puts a stand-in xdg-open first on PATH for the test's lifetime.
class FakeOpener {
 public:
  // Puts the new directory ahead of the old PATH, so a lookup by name finds the script first while
  // sh, mv and touch are still found in the rest.
  explicit FakeOpener(const std::string& script) {
    const fs::path opener = dir_.path() / "xdg-open";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and run.
    std::ofstream(opener) << script;
    fs::permissions(opener, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", (dir_.path().string() + ":" + savedPath_).c_str(), 1);
  }
  // Runs before dir_ is destroyed, so PATH stops naming the directory first.
  ~FakeOpener() { setenv("PATH", savedPath_.c_str(), 1); }
  const fs::path& dir() const { return dir_.path(); }

 private:
  testing_support::ScopedTempDir dir_;
  std::string savedPath_;
};

TEST_F(AppServices, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  testing_support::ScopedTempDir out;
  const fs::path report = out.path() / "args";
  // The script writes a .part file and then renames it, so the report appears complete in one step
  // and its mere existence means it can be read. Line one is the argument count, line two the
  // first argument.
  FakeOpener opener("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + report.string() + ".part'\nmv '" +
                    report.string() + ".part' '" + report.string() + "'\n");
  // A shell would act on the &, $(...), ;, backquotes and | in this address and create the file
  // pwned. ${IFS} takes the place of a space, which openUrl would refuse.
  const std::string url =
      "https://example.com/?a=1&b=$(touch${IFS}" + (out.path() / "pwned").string() + ");c=`id`|x";
  ASSERT_TRUE(services_.openUrl(url));
  // The opener runs as a process of its own and may finish after openUrl returns, hence the
  // polling: 500 tries of 10 ms, about 5 s at most.
  for (int i = 0; i < 500 && !fs::exists(report); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(report);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_THAT(lines, ElementsAre("1", url));
  EXPECT_FALSE(fs::exists(out.path() / "pwned"));
  EXPECT_THAT(services_.openedUrls(), ElementsAre(url));
}

TEST_F(AppServices, RecordingStartsNothingAndMissingOpenerIsReported) {
  FakeOpener opener("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
  services_.setRecording(true);
  EXPECT_TRUE(services_.openUrl("https://example.com/"));
  // Nothing signals that a process was not started, so the test allows 100 ms for the script to
  // leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(opener.dir() / "ran"));

  testing_support::ScopedTempDir empty;
  const std::string savedPath = std::getenv("PATH");
  // PATH now holds one empty directory, so the lookup fails with the system error text expected
  // below. The value put back afterwards still begins with the fake opener's directory;
  // FakeOpener's destructor removes that part.
  setenv("PATH", empty.path().c_str(), 1);
  services_.setRecording(false);
  EXPECT_FALSE(services_.openUrl("https://example.com/store"));
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(
      errors_[0],
      "openUrl: could not start xdg-open for \"https://example.com/store\" (No such file or directory)");
  // An address that passed the checks is listed even though its opener could not start.
  EXPECT_THAT(services_.openedUrls(), ElementsAre("https://example.com/", "https://example.com/store"));
}

TEST_F(AppServices, DeviceStateDefaultsAndSetters) {
  EXPECT_EQ(services_.reachability(), Reachability::ViaLocalAreaNetwork);
  services_.setReachability(Reachability::NotReachable);
  EXPECT_EQ(services_.reachability(), Reachability::NotReachable);

  EXPECT_EQ(services_.screenSleepTimeout(), platform::AppServices::kSystemSetting);
  services_.setScreenSleepTimeout(platform::AppServices::kNeverSleep);
  EXPECT_EQ(services_.screenSleepTimeout(), platform::AppServices::kNeverSleep);

  EXPECT_FALSE(services_.quitRequested());
  services_.quit();
  EXPECT_TRUE(services_.quitRequested());

  EXPECT_EQ(services_.platform(), "Linux");
  services_.setPlatform("Android");
  EXPECT_EQ(services_.platform(), "Android");
  EXPECT_EQ(services_.applicationIdentifier(), "com.playhouse.pretendplay");
  services_.setApplicationIdentifier("com.example.other");
  EXPECT_EQ(services_.applicationIdentifier(), "com.example.other");
}

TEST_F(AppServices, VibrateCountsAndCallsTheHook) {
  // No hook is set yet, so this call is counted without reaching one: 3 vibrations, 2 shakes.
  services_.vibrate();
  int shakes = 0;
  services_.setOnVibrate([&] { ++shakes; });
  services_.vibrate();
  services_.vibrate();
  EXPECT_EQ(services_.vibrationCount(), 3);
  EXPECT_EQ(shakes, 2);
}

TEST_F(AppServices, ClockIsInjectable) {
  // The two direct readings bracket the one from services_, which ties the default clock to the
  // system clock.
  const auto before = std::chrono::system_clock::now();
  const auto now = services_.utcNow();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::chrono::system_clock::now());

  const platform::AppServices::TimePoint fixed{std::chrono::seconds(1700000000)};
  services_.setClock([&] { return fixed; });
  EXPECT_EQ(services_.utcNow(), fixed);
  // An empty function brings the real clock back.
  services_.setClock({});
  EXPECT_GE(services_.utcNow(), now);
}

}  // namespace
