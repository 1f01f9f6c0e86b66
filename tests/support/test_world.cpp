/*
 * Owns one engine world per test, steps it by fixed frames and collects its log lines for exact,
 * whole-line matching.
 */
#include "support/test_world.h"

#include <algorithm>

#include "core/families_config.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"

namespace testing_support {
TestWorld::TestWorld(AdPacing pacing) : TestWorld(pacing, nullptr) {}

// Member order matters here: lines_ exists before the sink that fills it, and the comma expression
// resets the globals before world_ is made, whose own start-up lines are thus captured.
TestWorld::TestWorld(AdPacing pacing, std::unique_ptr<platform::SettingsStore> settings)
    : previousSink_((platform::globals::resetAll(),
                     platform::log::setSink([this](platform::log::Level level, std::string_view t) {
                       lines_.push_back((level == platform::log::Level::Error ? "error: " : "") +
                                        std::string(t));
                     }))),
      world_(platform::WorldOptions{.settings = std::move(settings)}) {
  platform::log::setEchoToStderr(false);
  world_.app().setRecording(true);  // tests read opened URLs; nothing is started
  if (pacing == AdPacing::Off) Families().fullScreenPacing.on = false;
}

TestWorld::~TestWorld() {
  platform::log::setSink(previousSink_);
  platform::log::setEchoToStderr(true);
}

void TestWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world_.frame(1.0 / 60);
}

void TestWorld::seconds(double s) {
  // Adding 0.5 rounds to the nearest frame, so a product just under 54 for 0.9 s still runs 54
  // frames.
  frames(static_cast<int>(s * 60 + 0.5));
}

bool TestWorld::logged(const std::string& line) const {
  return countLogged(line) > 0;
}

int TestWorld::countLogged(const std::string& line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace testing_support
