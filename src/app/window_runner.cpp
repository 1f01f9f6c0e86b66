/*
 * Opens the window, builds the world and runs it in real time. Each pass of the loop polls events,
 * advances the world by the time measured since the previous pass, presents the picture with the
 * current shake offset and sleeps as long as the pacer asks. Closing the window, a quit request,
 * the time limit or the first-frame option ends the loop; a requested screenshot is then written
 * while world and window still exist.
 */
#include "app/window_runner.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "app/exit_codes.h"
#include "app/frame_pacer.h"
#include "app/screen_shake.h"
#include "app/startup_time.h"
#include "app/world_setup.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/window/sdl_window.h"
#include "platform/world.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// A longer stall (the window dragged, the process stopped) counts as this much game time, so
// nothing jumps across the room afterwards.
constexpr double kMaxFrameDelta = 0.1;

double secondsOf(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void reportStartup(Clock::time_point mainEntered) {
  const double sinceMain = secondsOf(Clock::now() - mainEntered) * 1000;
  if (std::optional<double> sinceStart = secondsSinceProcessStart())
    std::printf("playhouse: first frame shown %.0f ms after process start (%.1f ms after main)\n",
                *sinceStart * 1000, sinceMain);
  else
    std::printf("playhouse: first frame shown %.1f ms after main\n", sinceMain);
  // Into a pipe or file stdout is buffered, so without the flush the line could appear only at
  // exit.
  std::fflush(stdout);
}

// The system may sleep the screen unless the game asked for it never to.
class ScreenSleep {
 public:
  ScreenSleep(platform::SdlWindow& window, const platform::AppServices& app)
      : window_(window), allowed_(allowedBy(app)) {
    window_.setScreenSaverEnabled(allowed_);
  }
  // Called on each pass of the loop, but the window is told only when the answer has changed since
  // the last call.
  void follow(const platform::AppServices& app) {
    if (allowedBy(app) == allowed_) return;
    allowed_ = !allowed_;
    window_.setScreenSaverEnabled(allowed_);
  }

 private:
  static bool allowedBy(const platform::AppServices& app) {
    return app.screenSleepTimeout() != platform::AppServices::kNeverSleep;
  }
  platform::SdlWindow& window_;
  bool allowed_;
};

}  // namespace

int runWindow(const Options& options, Clock::time_point mainEntered) {
  std::string error;
  // Teardown runs in reverse order of these declarations: the world (scene, sound device,
  // settings) goes before the window ends SDL.
  std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::open(
      {.width = options.width, .height = options.height, .fullscreen = options.fullscreen}, error);
  if (!window) {
    std::cerr << "playhouse: cannot open a window (" << error << "); without a display use --headless\n";
    return kExitFailed;
  }
  const Clock::time_point opened = Clock::now();
  // Seconds since the window opened: the one time scale shared by the loop, the shake and the
  // pacer, so their values can be compared.
  auto now = [opened] { return secondsOf(Clock::now() - opened); };
  ScreenShake shake;
  std::unique_ptr<platform::World> world = makeWorld(options);
  world->audio().openDevice();
  // The callback keeps a reference to shake, which is declared before the world and so outlives
  // it.
  world->app().setOnVibrate([&shake, now] { shake.start(now()); });
  window->pollEvents(*world);  // the drawable's real size, before the scene is built
  platform::log::info("window: " + std::to_string(world->screen().width) + "x" +
                      std::to_string(world->screen().height) + " pixels, renderer " + window->rendererName() +
                      (window->vsync() ? ", vsync" : ", no vsync"));
  if (!world->loadSceneNow(options.scene)) return kExitUsage;

  FramePacer pacer(window->vsync());
  ScreenSleep sleep(*window, world->app());
  const double loopStart = now();
  double last = loopStart;
  bool shownOnce = false;
  while (window->pollEvents(*world)) {
    const double t = now();
    // A pass 0.016 s after the last advances the game by 0.016 s; after a 2 s stall it advances by
    // 0.1 s. Since last becomes t either way, the other 1.9 s are dropped and not caught up later.
    world->frame(std::clamp(t - last, 0.0, kMaxFrameDelta));
    last = t;
    // Tested straight after the update, so the frame in which the game quits is not presented.
    if (world->app().quitRequested()) break;
    sleep.follow(world->app());
    const bool shown = window->present(*world, shake.offset(now()));
    if (shown && !shownOnce) {
      shownOnce = true;
      if (options.exitAfterFirstFrame) {
        reportStartup(mainEntered);
        break;
      }
    }
    // Comes after the frame, so even a limit of 0 would play one.
    if (options.seconds && now() - loopStart >= *options.seconds) break;
    if (const double pause = pacer.afterFrame(now(), shown); pause > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(pause));
  }

  int code = kExitOk;
  if (options.screenshot && !window->saveScreenshot(*world, *options.screenshot, error)) {
    platform::log::error("screenshot: cannot write " + options.screenshot->string() + ": " + error);
    code = kExitFailed;
  }
  world.reset();
  window.reset();
  return code;
}

}  // namespace app
