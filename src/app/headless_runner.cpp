#include "app/headless_runner.h"

#include "app/exit_codes.h"
#include "app/numbers.h"
#include "app/script_player.h"
#include "app/world_setup.h"
#include "platform/app_services.h"
#include "platform/asset_problems.h"
#include "platform/gfx/screenshot.h"
#include "platform/log.h"
#include "platform/world.h"

namespace app {
namespace {

// Sends the log to the run's record for the lifetime of the capture; a text of several lines
// becomes several record lines with the same prefix.
class LogCapture {
 public:
  explicit LogCapture(const LineSink& out)
      : previous_(platform::log::setSink([&out](platform::log::Level level, std::string_view text) {
          const std::string prefix = level == platform::log::Level::Error ? "error: " : "log: ";
          size_t start = 0;
          for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
            out(prefix + std::string(text.substr(start, nl - start)));
          out(prefix + std::string(text.substr(start)));
        })) {
    platform::log::setEchoToStderr(false);
  }
  ~LogCapture() {
    platform::log::setSink(std::move(previous_));
    platform::log::setEchoToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  platform::log::Sink previous_;
};

}  // namespace

int runHeadless(const Options& options, const script::Script* script, const LineSink& out) {
  LogCapture capture(out);
  const std::unique_ptr<platform::World> made = makeWorld(options);
  platform::World& world = *made;
  // Replay runs never start a browser; the addresses are still recorded.
  world.app().setRecording(true);
  world.app().setReplayRun(true);
  world.addSceneStartedListener([&out](const std::string& name) { out("scene: " + name); });
  if (!world.loadSceneNow(options.scene)) return kExitUsage;

  // Without a script the run is one wait of --seconds.
  const script::Script timed{
      "", {{0, script::Wait{framesForSeconds(options.seconds.value_or(kDefaultHeadlessSeconds))}}}};
  ScriptPlayer player(world, out);
  player.play(script ? *script : timed);
  const bool shot = !options.screenshot ||
                    platform::gfx::writeScreenshot(world, *options.screenshot, options.width, options.height);
  if (!shot || player.hadFailures()) return kExitFailed;
  if (platform::assets::brokenCount() > 0) return kExitBrokenAsset;
  return player.hadUnresolvedObjects() ? kExitUnresolved : kExitOk;
}

}  // namespace app
