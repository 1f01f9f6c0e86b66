// The real executable: its exit codes and messages for bad command lines and scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "platform/scoped_temp_dir.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

class Cli : public ::testing::Test {
 protected:
  // Runs the binary with arguments (already shell-safe) and the data folder in the temp folder.
  // The sandbox scene lives in the samples program, which takes the game's command line.
  Outcome run(const std::string& args, const char* binary = PLAYHOUSE_BINARY) {
    const std::filesystem::path out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    const std::string command = "'" + std::string(binary) + "' " + args + " --data-dir '" +
                                dir.path().string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  }
  std::filesystem::path writeScript(const std::string& text) {
    const std::filesystem::path file = dir.path() / "cli.script";
    std::ofstream(file) << text;
    return file;
  }
  static std::string read(const std::filesystem::path& file) {
    std::ostringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
  }

  testing_support::ScopedTempDir dir;
};

TEST_F(Cli, BadCommandLinesExitTwoWithOneLine) {
  struct Case {
    std::string args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"--headless --seconds abc",
       "playhouse: --seconds expects a number of seconds from 0 to 86400, got 'abc'\n"},
      {"--headless --size 0x10",
       "playhouse: --size expects WIDTHxHEIGHT in pixels, each from 1 to 16384, got '0x10'\n"},
      {"--bogus", "playhouse: unknown option '--bogus' (see --help)\n"},
      {"--script x.script", "playhouse: --script needs --headless (replay scripts run without a window)\n"},
  };
  for (const Case& c : cases) {
    Outcome o = run(c.args);
    EXPECT_EQ(o.code, 2) << c.args;
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
  Outcome scene = run("--headless --scene Nowhere");
  EXPECT_EQ(scene.code, 2);
  EXPECT_TRUE(scene.err.starts_with("playhouse: unknown scene 'Nowhere'; known scenes: ")) << scene.err;
  EXPECT_NE(scene.err.find("0-Main Menu"), std::string::npos) << scene.err;
  // The sandbox is a sample, not a scene of the shipped game.
  EXPECT_EQ(scene.err.find("Sandbox"), std::string::npos) << scene.err;
  Outcome samples = run("--headless --scene Nowhere", PLAYHOUSE_SAMPLES_BINARY);
  EXPECT_EQ(samples.code, 2);
  EXPECT_NE(samples.err.find("Sandbox"), std::string::npos) << samples.err;
}

TEST_F(Cli, ABadScriptStopsBeforeAnythingRuns) {
  const std::filesystem::path script = writeScript("wait 1\ndump\nmove 3 4\n");
  Outcome o = run("--headless --script '" + script.string() + "'");
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.err, "playhouse: " + script.string() + ":3: 'move' needs the finger down first (use 'down')\n");
  EXPECT_EQ(o.out, "");
}

TEST_F(Cli, ABadAdsFileStopsBeforeAnythingRuns) {
  const std::filesystem::path ads = dir.path() / "slow.ads";
  std::ofstream(ads) << "[main]\nlatency = 2\n[secondary unit Rewarded_Android]\noutcome = maybe\n";
  Outcome o = run("--headless --ads '" + ads.string() + "'");
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.err, "playhouse: " + ads.string() +
                       ":4: 'maybe' is not a valid outcome (expected complete, skip or close)\n");
  EXPECT_EQ(o.out, "");
}

TEST_F(Cli, HeadlessRunWritesItsRecordToStandardOutput) {
  const std::filesystem::path script = writeScript("wait 1.1\ntap @Nope\n");
  Outcome o = run("--headless --scene Sandbox --script '" + script.string() + "'", PLAYHOUSE_SAMPLES_BINARY);
  EXPECT_EQ(o.code, 3);
  EXPECT_EQ(o.err, "");
  EXPECT_TRUE(o.out.starts_with("scene: Sandbox\n")) << o.out;
  EXPECT_NE(o.out.find("\nlog: Sandbox tick 1\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\nerror: no object named Nope\n"), std::string::npos) << o.out;

  Outcome help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with("usage: playhouse [options]\n")) << help.out;
}

}  // namespace
