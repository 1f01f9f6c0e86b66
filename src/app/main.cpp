// playhouse: checks the whole command line (and script) first, then runs the game in a window or
// headless.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/ads_file.h"
#include "app/exit_codes.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/scene_check.h"
#include "app/script.h"
#include "app/window_runner.h"
#include "platform/asset_path.h"

namespace {

int usageError(const std::string& message) {
  std::cerr << "playhouse: " << message << '\n';
  return app::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before any other work, so the start-up time reported by the window also covers option
  // parsing and the ads file.
  const auto mainEntered = std::chrono::steady_clock::now();
#ifdef PLAYHOUSE_INSTALLED_ASSETS
  // The packaged game (cmake/package.cmake) reads its assets where the package put them.
  platform::setBuiltInAssetRoot(PLAYHOUSE_INSTALLED_ASSETS);
#endif
  auto parsed = app::parseOptions(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) return usageError(*error);
  // A reference into parsed, which must therefore live until main returns; readAdsFile writes
  // through it too.
  app::Options& options = std::get<app::Options>(parsed);
  // Help and version are answered before the scene and ads file are checked, so "--help --scene
  // nosuch" still prints the text and returns 0.
  if (options.help) {
    std::cout << app::usageText();
    return app::kExitOk;
  }
  if (options.version) {
    std::cout << app::versionText();
    return app::kExitOk;
  }
  if (auto error = app::unknownSceneError(options.scene)) return usageError(*error);
  if (options.ads)
    if (auto error = app::readAdsFile(options)) return usageError(*error);
  // From here on the run is headless; parseOptions has already refused a script without
  // --headless.
  if (!options.headless) return app::runWindow(options, mainEntered);

  std::optional<app::script::Script> script;
  if (options.script) {
    auto loaded = app::script::load(*options.script);
    if (auto* error = std::get_if<std::string>(&loaded)) return usageError(*error);
    script = std::move(std::get<app::script::Script>(loaded));
  }

  // A null script means a timed run. The pointer refers to the local optional, which outlives the
  // call.
  const int code = app::runHeadless(options, script ? &*script : nullptr, [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  });
  std::fflush(stdout);
  return code;
}
