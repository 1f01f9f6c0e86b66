// The real executable in a window, on SDL's dummy video and audio drivers (no display needed).
#include "app/window_runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/app_services.h"
#include "platform/behaviour.h"
#include "platform/gfx/image.h"
#include "platform/scene_registry.h"
#include "platform/scoped_temp_dir.h"
#include "platform/world.h"

namespace {

struct Outcome {
  // The exit code, or -1 when the command did not exit normally, which no check here accepts as a
  // result.
  int code;
  std::string out, err;
};

// Runs a program through the shell and collects its exit code and both output streams. Each test
// gets its own temporary folder, which holds the two output files and also serves as the program's
// data folder.
class WindowRun : public ::testing::Test {
 protected:
  // The sandbox scene lives in the samples program, which takes the game's command line.
  Outcome run(const std::string& args, const char* binary = PLAYHOUSE_BINARY,
              const std::string& environment = "SDL_VIDEODRIVER=dummy") {
    const std::filesystem::path out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    // The environment text stands in front of the command, so it can be plain assignments or a
    // call of env with its own options; the audio assignment after it works in both forms. The
    // single quotes keep paths with spaces in one piece.
    const std::string command = environment + " SDL_AUDIODRIVER=dummy '" + std::string(binary) + "' " + args +
                                " --data-dir '" + dir.path().string() + "' >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    // Waits for the program to end, so both files are complete when they are read. A second run in
    // the same test overwrites them, but the earlier Outcome keeps its own copies.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  }
  static std::string read(const std::filesystem::path& file) {
    std::ostringstream s;
    // The unnamed stream lives until the end of this statement, long enough for its buffer to be
    // copied. An empty file copies nothing and gives an empty string.
    s << std::ifstream(file).rdbuf();
    return s.str();
  }
  // SDL without its dummy video driver cannot run these at all.
  static bool noWindow(const Outcome& o) {
    // Both conditions are needed: other failures also exit with 1, and those must fail the test
    // instead of skipping it.
    return o.code == 1 && o.err.find("playhouse: cannot open a window") != std::string::npos;
  }

  testing_support::ScopedTempDir dir;
};

TEST_F(WindowRun, PlaysTheSceneAndQuitsCleanlyAfterItsSeconds) {
  const std::filesystem::path shot = dir.path() / "window.png";
  Outcome o = run("--scene Sandbox --seconds 0.5 --size 400x300 --screenshot '" + shot.string() + "'",
                  PLAYHOUSE_SAMPLES_BINARY);
  // Must come before the check of the exit code, which would otherwise report a machine without
  // the dummy driver as a failure.
  if (noWindow(o)) GTEST_SKIP() << "SDL could not open a window with its dummy video driver: " << o.err;
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find("window: 400x300 pixels, renderer "), std::string::npos) << o.err;
  // Checked before the headless run, which is given the same data folder.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.db"))
      << "the settings store was opened and closed";

  // The window's own frame shows what the headless frame of the same scene shows: the sky above
  // the floor of crates.
  const std::filesystem::path headlessShot = dir.path() / "headless.png";
  // Zero seconds, against half a second in the window: the pixels compared below have to look the
  // same at both times.
  ASSERT_EQ(run("--headless --scene Sandbox --seconds 0 --size 400x300 --screenshot '" +
                    headlessShot.string() + "'",
                PLAYHOUSE_SAMPLES_BINARY)
                .code,
            0);
  platform::gfx::Image window, headless;
  std::string why;
  ASSERT_TRUE(platform::gfx::readPng(shot, window, &why)) << why;
  ASSERT_TRUE(platform::gfx::readPng(headlessShot, headless, &why)) << why;
  EXPECT_EQ(window.width, 400);
  EXPECT_EQ(window.height, 300);
  // Rows count from the top. The first two points lie in the sky, at the top left and halfway down
  // the right side; the last two lie in the floor near the bottom edge.
  for (auto [x, y] : {std::pair{2, 2}, {398, 150}, {200, 295}, {100, 290}})
    EXPECT_EQ(window.at(x, y), headless.at(x, y)) << x << "," << y;
  // Two blank pictures would pass the comparison above; this one needs floor and sky to differ.
  EXPECT_NE(window.at(200, 295), window.at(2, 2)) << "the floor is drawn";
}

// Without a display the window run says so on one line and fails, rather than playing unseen.
TEST_F(WindowRun, WithoutADisplayItSaysSoAndExitsOne) {
  struct Case {
    const char* environment;
    const char* why;
  };
  // The reasons are beginnings only. With both variables unset the whole sentence is known; with
  // DISPLAY naming a display that does not answer, the rest of the text is left open.
  const Case cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
       "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      // SDL's probe of the X display starts libdbus, whose known leak the sanitizer build is told of.
      {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97531 "
       "LSAN_OPTIONS=suppressions=" PLAYHOUSE_TEST_SCRIPTS "/../../scripts/lsan.supp:print_suppressions=0",
       "no display found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    Outcome o = run("--scene Sandbox --seconds 0.5", PLAYHOUSE_SAMPLES_BINARY, c.environment);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.out, "");
    const std::string line = "playhouse: cannot open a window (" + std::string(c.why);
    // Guards the size() - 2 below, which would wrap round on an empty text.
    ASSERT_FALSE(o.err.empty());
    // Takes the last line with its newline. The search starts just before the final newline: in
    // "a\nb\n" it finds index 1 and leaves "b\n". With a single line nothing is found, and npos +
    // 1 wraps to 0, which keeps the whole text.
    const std::string last = o.err.substr(o.err.rfind('\n', o.err.size() - 2) + 1);
    EXPECT_TRUE(last.starts_with(line)) << o.err;
    EXPECT_TRUE(last.ends_with("; without a display use --headless\n")) << o.err;
    // A leftover from an earlier run would spoil this check, so it relies on the folder being new
    // for the test and on no case having created the file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.db")) << "nothing ran";
  }
  // Compares the whole error stream, where the loop above looks at its last line and so allows
  // other output before it.
  EXPECT_EQ(run("--seconds 0", PLAYHOUSE_BINARY, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER").err,
            "playhouse: cannot open a window (no display found: neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "without a display use --headless\n")
      << "one line, nothing else";
}

TEST_F(WindowRun, ReportsTheStartUpTimeOfTheFirstFrame) {
  Outcome o = run("--exit-after-first-frame");
  if (noWindow(o)) GTEST_SKIP() << "SDL could not open a window with its dummy video driver: " << o.err;
  EXPECT_EQ(o.code, 0) << o.err;
  // regex_match has to cover the entire output, so any extra line on standard output fails. The
  // numbers themselves are left open, as they depend on the machine.
  EXPECT_TRUE(std::regex_match(
      o.out,
      std::regex(R"(playhouse: first frame shown \d+ ms after process start \([0-9.]+ ms after main\)\n)")))
      << o.out;
}

TEST_F(WindowRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // The folder 'missing' is never created, so the file cannot be opened for writing.
  const std::string bad = (dir.path() / "missing" / "shot.png").string();
  Outcome o = run("--seconds 0 --screenshot '" + bad + "'");
  if (noWindow(o)) GTEST_SKIP() << "SDL could not open a window with its dummy video driver: " << o.err;
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("error: screenshot: cannot write " + bad + ": "), std::string::npos) << o.err;
}

// A scene whose one behaviour vibrates, keeps the screen awake and quits in its third frame.
struct QuitRecord {
  int updates = 0;
  // Global because the scene builds the behaviour itself: the test has no other handle on it, and
  // the object is gone by the time runWindow returns.
  bool destroyed = false;
} quitRecord;

class Quitter final : public platform::Behaviour {
  PLATFORM_COMPONENT(Quitter)
 public:
  void Update() override {
    // Counts first, then returns in updates 1 and 2. A frame after the quit would raise the count
    // to 4, which the test would see.
    if (++quitRecord.updates < 3) return;
    world().app().vibrate();
    world().app().setScreenSleepTimeout(platform::AppServices::kNeverSleep);
    world().app().quit();
  }
  void OnDestroy() override { quitRecord.destroyed = true; }
};

// Registered while the program's globals are set up, before any test runs, so runWindow can find
// the scene by its name.
const platform::SceneRegistration quitScene("Window Quit Test", [](platform::World& w) {
  w.createObject("Quitter").addComponent<Quitter>();
});

TEST_F(WindowRun, TheGameQuittingEndsTheRunAfterThatFrame) {
  // This test calls runWindow inside the test process, so the drivers are chosen here and not in a
  // command line. The 1 replaces any existing value, and the setting stays for later tests in the
  // process.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  app::Options options;
  options.scene = "Window Quit Test";
  // Far longer than three frames: if quitting did not end the run, the update count would give it
  // away.
  options.seconds = 60;
  options.dataDir = dir.path();
  // Clears counts from an earlier pass when the tests are repeated in one process.
  quitRecord = {};
  const int code = app::runWindow(options, std::chrono::steady_clock::now());
  // Without any update the scene never ran, so code 1 is read as no window. After an update, the
  // same code fails the check below.
  if (code == 1 && quitRecord.updates == 0)
    GTEST_SKIP() << "SDL could not open a window with its dummy video driver";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(quitRecord.updates, 3) << "no frame after the one that quit";
  EXPECT_TRUE(quitRecord.destroyed) << "the scene was torn down with its hooks";
}

}  // namespace
