// The real executable: its exit codes and messages for bad command lines and scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/scoped_temp_dir.h"

namespace {

struct Outcome {
  // The process's exit code, or -1 when the command did not end by a normal exit.
  int code;
  std::string out, err;
};

// Every test gets its own fixture and so its own temp folder. Runs within one test share that
// folder, including the settings an earlier run saved there.
class Cli : public ::testing::Test {
 protected:
  // Runs the binary with arguments (already shell-safe) and the data folder in the temp folder.
  // The sandbox scene lives in the samples program, which takes the game's command line. With
  // `assets`, the run takes its assets from there.
  Outcome run(const std::string& args, const char* binary = PLAYHOUSE_BINARY,
              const std::filesystem::path& assets = {}) {
    const std::filesystem::path out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    // An assignment in front of a shell command holds for that command alone, so the assets folder
    // does not leak into later runs.
    const std::string env = assets.empty() ? "" : "PLAYHOUSE_ASSETS='" + assets.string() + "' ";
    // The paths are quoted here but args goes in as it is, so callers quote their own names and
    // paths. Each run overwrites out.txt and err.txt, which is why their text is read back
    // straight away.
    const std::string command = env + "'" + std::string(binary) + "' " + args + " --data-dir '" +
                                dir.path().string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  }
  // There is one script file per test folder, so a second call replaces the first script. The path
  // comes back without quotes.
  std::filesystem::path writeScript(const std::string& text) {
    const std::filesystem::path file = dir.path() / "cli.script";
    std::ofstream(file) << text;
    return file;
  }
  // A file that does not exist reads as an empty string rather than an error.
  static std::string read(const std::filesystem::path& file) {
    std::ostringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
  }

  testing_support::ScopedTempDir dir;
};

// Bad command lines and scripts, each with its one line on standard error and its documented exit
// code, before anything runs. {script} stands for a file holding the case's script.
TEST_F(Cli, BadInputGetsOneLineAndItsExitCode) {
  struct Case {
    std::string args;
    std::string script;
    // Only a fragment of the message: script errors begin with a temp path that changes from run
    // to run, so the test searches for the part after it.
    std::string err;
  };
  // Control characters go in raw and must come out escaped: the newline in the scene name is
  // printed as \x0a, otherwise the message would break into two lines. In the missing-script case
  // the shell joins the quoted path and /missing into a path that runs through a plain file, which
  // cannot be opened. The repeated seed shows that a good first value does not excuse a bad second
  // one.
  const std::vector<Case> cases = {
      {"--headless --scene 'Kit\x1b[2J\nchen'", "",
       "playhouse: unknown scene 'Kit\\x1b[2J\\x0achen'; known scenes: "},
      {"--headless --script {script}", "scene \"Nowhere\a\"\n",
       ":1: unknown scene 'Nowhere\\x07'; known scenes: "},
      {"--headless --script {script}", "tap 1e39 1e39\n",
       ":1: 'tap': '1e39' is not a pixel coordinate from -1000000 to 1000000\n"},
      {"--headless --script {script}", "down 5 5\nmove -1e7 0 1\n",
       ":2: 'move': '-1e7' is not a pixel coordinate from -1000000 to 1000000\n"},
      {"--headless --script {script}", "wait 1e400\n",
       ":1: 'wait': '1e400' is not a number of seconds from 0 to 86400\n"},
      {"--headless --script {script}", "random 3 -1\n", ":1: 'random': '-1' is not a whole number seed\n"},
      {"--headless --script {script}", "tap \"unterminated\n", ":1: unterminated quote\n"},
      {"--headless --script {script}/missing", "", "playhouse: cannot read script "},
      {"--headless --clock yesterday", "",
       "playhouse: --clock expects a UTC time YYYY-MM-DDTHH:MM:SSZ, got 'yesterday'\n"},
      {"--clock 2024-01-01T00:00:00Z", "",
       "playhouse: --clock needs --headless (the window keeps the real clock)\n"},
      {"--headless --size 16384x16384", "",
       "playhouse: --size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in "
       "all, "
       "got '16384x16384'\n"},
      {"--headless --seed 12 --seed x", "", "playhouse: --seed expects a whole number 0 or more, got 'x'\n"},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    // The placeholder is 8 characters long. Cases without it write no script at all.
    if (const auto at = args.find("{script}"); at != std::string::npos)
      args.replace(at, 8, "'" + writeScript(c.script).string() + "'");
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 2) << args;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << args << "\n" << o.err;
    // One newline in all, so neither a second message nor an unescaped line break gets through.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.out, "") << args;
  }
}

TEST_F(Cli, AHeadlessRunOverABrokenAssetPlaysOnWithItsPlaceholderAndExitsFour) {
  // This assets folder has an empty sprites folder and a single sound, whose voice lasts 61
  // against a length of 60. Loading a sprite from it has to fail.
  const std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "sprites");
  std::filesystem::create_directories(assets / "sounds");
  std::ofstream(assets / "sounds" / "click.sound") << "length 60\nvoice\n  wave saw\n  duration 61\n";
  const std::string shot = (dir.path() / "shot.png").string();
  // The same command is repeated below with the shipped assets and must exit 0, which ties the 4
  // to this folder.
  const Outcome o = run("--headless --scene Sandbox --seconds 0.5 --screenshot '" + shot + "'",
                        PLAYHOUSE_SAMPLES_BINARY, assets);
  EXPECT_EQ(o.code, 4) << o.out;
  // The leading newline pins the message to the start of a line in the record.
  EXPECT_NE(o.out.find("\nerror: sprite: cannot load assets/sprites/"), std::string::npos) << o.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // The shipped assets are whole.
  EXPECT_EQ(
      run("--headless --scene Sandbox --seconds 0.5 --screenshot '" + shot + "'", PLAYHOUSE_SAMPLES_BINARY)
          .code,
      0);
}

// The grown-up check spells out digits drawn with the clock; a headless run's clock comes from its seed
// or --clock, so the same script shows the same question (in its screenshot) at every run.
TEST_F(Cli, GrownUpCheckReplaysTheSameWheneverItRuns) {
  const std::filesystem::path shot = dir.path() / "gate.png";
  const std::filesystem::path script = writeScript(
      "scene \"5-House Exterior\"\nscene \"5-House Exterior\"\nscene \"5-House Exterior\"\n"
      "wait 2.5\ntap @RateButton\nscreenshot \"" +
      shot.string() + "\"\ntap @GateKey5\n");
  // The first pass leaves the clock to the seed, the second fixes it by option; the replays must
  // agree within each pass, not between the two.
  for (const std::string clock : {"", " --clock 2031-05-04T10:00:00Z"}) {
    // Equal records collapse into one entry, so a size of 1 after four runs means that exit code,
    // output and screenshot bytes all agreed.
    std::set<std::string> records;
    for (int run = 0; run < 4; ++run) {
      // The runs share a data folder, and settings saved by one would change the start of the
      // next. Removing a file that is not there is no error, so the first pass needs no special
      // case.
      std::filesystem::remove(dir.path() / "settings.db");
      // The loop counter hides the method of the same name, hence this->.
      const Outcome o = this->run("--headless --size 320x180 --scene '5-House Exterior' --seed 4" + clock +
                                  " --script '" + script.string() + "'");
      // Without this, four runs that never reached the gate would also agree with each other.
      EXPECT_NE(o.out.find("log: Parental gate opened"), std::string::npos) << o.out;
      records.insert(std::to_string(o.code) + "\n" + o.out + read(shot));
      // Moves the real clock on between runs, so digits drawn from it would have a chance to
      // differ.
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_EQ(records.size(), 1u) << clock;
  }
}

TEST_F(Cli, BadCommandLinesExitTwoWithOneLine) {
  struct Case {
    std::string args;
    std::string err;
  };
  // These messages hold no temp path, so they are compared whole.
  const std::vector<Case> cases = {
      {"--headless --seconds abc",
       "playhouse: --seconds expects a number of seconds from 0 to 86400, got 'abc'\n"},
      {"--headless --size 0x10",
       "playhouse: --size expects WIDTHxHEIGHT in pixels, each from 1 to 8192 and at most 33177600 pixels in "
       "all, got '0x10'\n"},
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
  // The list of scenes follows on the same line, so only the start is fixed and the names are
  // looked for separately.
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
  // The wait goes a little past one second so that the first tick is in the record. An unknown
  // object is only found while running, so it is reported in the record on standard output with
  // exit code 3, not as a usage error on standard error.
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
  Outcome version = run("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(version.out.starts_with("playhouse ")) << version.out;
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
  EXPECT_EQ(version.err, "");
}

}  // namespace
