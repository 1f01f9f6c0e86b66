#pragma once
// Plays a parsed replay script against a world at fixed 1/60 s frames. Pointer commands drive
// finger 0; @NAME is resolved when its command runs (World::find), and an object that cannot be
// found is reported as "error: no object named NAME": the command's input is skipped but its
// frames still run, so the rest of the script keeps its timing.
#include "app/line_sink.h"
#include "app/script.h"

namespace platform {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  // `out` receives the dump lines ("obj: {...}"); everything else goes through the log.
  ScriptPlayer(platform::World& world, LineSink out) : world_(world), out_(std::move(out)) {}

  void play(const script::Script& script);
  // Whether some @NAME failed to resolve.
  bool hadUnresolvedObjects() const { return unresolved_; }
  // Whether a screenshot could not be written (logged by the screenshot writer).
  bool hadFailures() const { return failed_; }

 private:
  struct Run;
  void frames(int n);
  std::optional<platform::Vec2> resolve(const script::Point& point);
  void down(platform::Vec2 at);
  void moveTo(platform::Vec2 to, int frames);
  void up();
  void dump(const script::Dump& command);

  platform::World& world_;
  LineSink out_;
  platform::Vec2 finger_{0, 0};  // where finger 0 is, or was last
  bool fingerDown_ = false;      // false after a skipped `down`: its `move`s and `up` are skipped too
  bool unresolved_ = false;
  bool failed_ = false;
};

}  // namespace app
