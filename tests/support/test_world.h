#pragma once
// Headless test world: a fresh engine world with captured log lines and fixed 1/60 s frames.
// Every registered global state (platform/global_reset.h) is reset before the world is made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/world.h"

namespace testing_support {

// The families configuration's full-screen ad pacing holds every interstitial back for minutes after
// launch; the tests of the interstitial rules as such run with it off.
enum class AdPacing { Shipped, Off };

class TestWorld {
 public:
  explicit TestWorld(AdPacing pacing = AdPacing::Shipped);
  // A world on the given settings store (a file of an earlier run, say); null: a fresh in-memory one.
  TestWorld(AdPacing pacing, std::unique_ptr<platform::SettingsStore> settings);
  ~TestWorld();

  platform::World& world() { return world_; }
  platform::World* operator->() { return &world_; }

  void frames(int n = 1);
  void seconds(double s);

  // Log lines captured since the world was made, "error: " prefixed for errors.
  const std::vector<std::string>& logLines() const { return lines_; }
  bool logged(const std::string& line) const;
  int countLogged(const std::string& line) const;
  void clearLog() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  platform::log::Sink previousSink_;
  platform::World world_;
};

}  // namespace testing_support
