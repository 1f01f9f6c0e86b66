/*
 * Runs scripts through the headless runner inside the test process and checks the lines it reports
 * and the exit code it returns. The fixture holds the options, parses the script text, and
 * collects each reported line in a RunResult, which the tests then search. A run takes its length
 * from its script or, with no script, from the seconds in the options. Changes to the options last
 * for the later runs of the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/exit_codes.h"
#include "app/headless_runner.h"
#include "platform/scoped_temp_dir.h"

namespace {

struct RunResult {
  // Stays -1 when the script did not parse and nothing ran.
  int code = -1;
  std::vector<std::string> lines;

  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  bool has(const std::string& line) const { return count(line) > 0; }
  // Keeps the order of the record, so comparing with a list also checks which line came first.
  std::vector<std::string> startingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.starts_with(prefix)) out.push_back(l);
    return out;
  }
};

class Runner : public ::testing::Test {
 protected:
  RunResult run(const std::string& scriptText) {
    auto parsed = app::script::parse(scriptText, "test.script");
    if (auto* error = std::get_if<std::string>(&parsed)) {
      // ADD_FAILURE rather than an ASSERT, which cannot be used in a function that returns a
      // value.
      ADD_FAILURE() << *error;
      return {};
    }
    return run(&std::get<app::script::Script>(parsed));
  }
  RunResult run(const app::script::Script* script) {
    RunResult r;
    r.code = app::runHeadless(options, script, [&](const std::string& line) { r.lines.push_back(line); });
    return r;
  }

  // Must stay above options: members are initialised in the order they are declared, and the
  // options take their data folder from this one.
  testing_support::ScopedTempDir data;
  app::Options options = [this] {
    app::Options o;
    o.headless = true;
    o.scene = "Sandbox";
    o.dataDir = data.path();
    return o;
  }();
};

TEST_F(Runner, TapsOnTheSandboxTargetAreLoggedAndTheRecordIsInOrder) {
  // The tap at 5 5 misses the target, so three taps give a count of two.
  RunResult r = run("tap @Target\nwait 0.5\ntap 5 5\ntap @Target\nwait 1\n");
  EXPECT_EQ(r.code, app::kExitOk);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.front(), "scene: Sandbox");
  EXPECT_EQ(r.startingWith("log: Sandbox target tapped"),
            (std::vector<std::string>{"log: Sandbox target tapped 1", "log: Sandbox target tapped 2"}));
  EXPECT_TRUE(r.has("log: Sandbox tick 1"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.db"));
}

TEST_F(Runner, DumpsObjectsWithTheirFields) {
  RunResult r = run("dump @Target\ndump\n");
  EXPECT_EQ(r.code, app::kExitOk);
  std::vector<std::string> dumps = r.startingWith("obj: ");
  // At least one object from the first dump, then the target and the camera from the full one.
  ASSERT_GE(dumps.size(), 3u);
  EXPECT_TRUE(dumps[0].starts_with(R"(obj: {"name":"Target","path":"Target","active":true,"pos":[)"))
      << dumps[0];
  EXPECT_NE(dumps[0].find(R"("parent":null,"components":["Transform",)"), std::string::npos) << dumps[0];
  // `dump` writes every object once, the target among them.
  EXPECT_EQ(std::count(dumps.begin(), dumps.end(), dumps[0]), 2);
  EXPECT_TRUE(std::any_of(dumps.begin(), dumps.end(), [](const std::string& d) {
    return d.starts_with(R"(obj: {"name":"Main Camera","path":"Main Camera",)");
  }));
}

TEST_F(Runner, ADisabledObjectNoLongerAnswersTaps) {
  RunResult r = run("disable @Target\ntap @Target\ndump @Target\n");
  EXPECT_FALSE(r.has("log: Sandbox target tapped 1"));
  // Switched off, it can no longer be looked up by name.
  EXPECT_EQ(r.code, app::kExitUnresolved);
  EXPECT_TRUE(r.has("error: no object named Target"));
}

TEST_F(Runner, UnknownObjectsAreReportedTheRunGoesOnAndExitsThree) {
  // The drag fails on its second name although the first exists, so with the tap there are two
  // errors for Nope.
  RunResult r = run("tap @Nope\ndrag @Target @Nope\nwait 1\ndump @Nope/Deeper\ntap @Target\n");
  EXPECT_EQ(r.code, app::kExitUnresolved);
  EXPECT_EQ(r.count("error: no object named Nope"), 2);
  EXPECT_TRUE(r.has("error: no object named Nope/Deeper"));
  // The skipped commands kept their frames: the tick came, and the last tap still landed.
  EXPECT_TRUE(r.has("log: Sandbox tick 1"));
  EXPECT_EQ(r.startingWith("log: Sandbox target tapped"),
            (std::vector<std::string>{"log: Sandbox target tapped 1"}));
}

TEST_F(Runner, SceneCommandReloadsAndSecondsRunWithoutAScript) {
  // Loading the scene again starts its ticks from 1, which is why the same tick line is expected
  // twice.
  RunResult reload = run("wait 1\nscene Sandbox\nwait 1.1\n");
  EXPECT_EQ(reload.count("scene: Sandbox"), 2);
  EXPECT_EQ(reload.count("log: Sandbox tick 1"), 2);

  // Just past the second tick, with the third not due before 3 seconds.
  options.seconds = 2.1;
  RunResult timed = run(nullptr);
  EXPECT_EQ(timed.code, app::kExitOk);
  EXPECT_EQ(timed.startingWith("log: Sandbox tick"),
            (std::vector<std::string>{"log: Sandbox tick 1", "log: Sandbox tick 2"}));
}

TEST_F(Runner, ScreenshotsArePngFilesAndAFailedOneFailsTheRun) {
  options.seconds = 0.1;
  options.width = 320;
  options.height = 200;
  options.screenshot = data.path() / "end.png";
  RunResult ok = run(nullptr);
  EXPECT_EQ(ok.code, app::kExitOk);
  // The PNG signature, then the header chunk with the frame size (big-endian).
  std::ifstream png(*options.screenshot, std::ios::binary);
  std::string head(24, '\0');
  png.read(head.data(), 24);
  EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The size follows 8 bytes of signature, 4 of chunk length and 4 of chunk type. 320 is 0x0140
  // and 200 is 0xc8, four bytes each. The explicit 8 keeps the zero bytes, at which the string
  // would otherwise end.
  EXPECT_EQ(head.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xc8", 8));

  // The next run has a script to set its length, so the seconds of the first run are cleared.
  options.seconds.reset();
  // The folder "no" is never created, so both the script's screenshot and the one at the end of
  // the run fail.
  options.screenshot = data.path() / "no" / "end.png";
  const std::string folder = (data.path() / "no").string();
  RunResult failed = run("screenshot " + folder + "/mid.png\ntap @Nope\n");
  // The script also taps an unknown object, which alone would give kExitUnresolved; the failed
  // screenshot takes precedence.
  EXPECT_EQ(failed.code, app::kExitFailed);
  EXPECT_EQ(failed.startingWith("error: screenshot: cannot write ").size(), 2u);
}

}  // namespace
