/*
 * Plays a script by visiting its steps in order with Run, which turns each command into input
 * events, calls on the world and frames of fixed length. Pointer commands go through resolve and
 * then down, moveTo and up, which share finger_ and fingerDown_, so a press that was skipped also
 * leaves out its release. A command that fails does not stop the run: it sets unresolved_ or
 * failed_, which the caller reads once play has returned.
 */
#include "app/script_player.h"

#include "ads/ads_setup.h"
#include "app/ad_operations.h"
#include "app/ad_workload.h"
#include "app/numbers.h"
#include "app/screen_point.h"
#include "core/families_config.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/gfx/screenshot.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object_dump.h"
#include "platform/random.h"
#include "platform/world.h"

namespace app {
namespace {
constexpr int kFinger = 0;
}

// One visitor call per command; every pointer event is followed by at least one frame, so that no
// two events of the finger fall into the same frame.
struct ScriptPlayer::Run {
  ScriptPlayer& p;

  void operator()(const script::Wait& c) const { p.frames(c.frames); }
  void operator()(const script::LoadScene& c) const {
    p.world_.loadScene(c.name);
    p.frames(1);
  }
  void operator()(const script::Down& c) const {
    if (auto at = p.resolve(c.at)) p.down(*at);
    p.frames(1);
  }
  void operator()(const script::Move& c) const {
    auto to = p.resolve(c.to);
    if (to && p.fingerDown_)
      p.moveTo(*to, c.frames);
    else
      p.frames(c.frames);
  }
  void operator()(const script::Up&) const {
    p.up();
    p.frames(1);
  }
  void operator()(const script::Tap& c) const {
    auto at = p.resolve(c.at);
    if (at) p.down(*at);
    p.frames(1);
    p.up();
    p.frames(1);
  }
  // Both ends are looked up before the press, so the target is where the object stood at that
  // moment, even if it moves during the drag. If either is missing nothing is pressed, and up()
  // then has nothing to release. A drag with 18 move frames takes 20 in all: one after the press,
  // 18 moves, one after the release.
  void operator()(const script::Drag& c) const {
    auto from = p.resolve(c.from);
    auto to = p.resolve(c.to);
    if (from && to) p.down(*from);
    p.frames(1);
    if (from && to)
      p.moveTo(*to, c.frames);
    else
      p.frames(c.frames);
    p.up();
    p.frames(1);
  }
  void operator()(const script::KeyBack&) const {
    p.world_.input().keyDown(platform::Key::Back);
    // This frame separates press from release, so the game gets one update with the key held.
    p.frames(1);
    p.world_.input().keyUp(platform::Key::Back);
    p.frames(1);
  }
  void operator()(const script::Network& c) const {
    p.world_.app().setReachability(c.online ? platform::Reachability::ViaLocalAreaNetwork
                                            : platform::Reachability::NotReachable);
  }
  void operator()(const script::Dump& c) const { p.dump(c); }
  void operator()(const script::Disable& c) const {
    if (platform::GameObject* object = p.world_.find(c.object)) {
      object->setActive(false);
    } else {
      platform::log::error("no object named " + c.object);
      p.unresolved_ = true;
    }
  }
  void operator()(const script::RandomTouches& c) const {
    platform::Random random(c.seed);
    const platform::Screen& screen = p.world_.screen();
    // Each draw is a statement of its own: the order of a call's arguments is the compiler's choice,
    // and the stream must be the same from every build.
    auto anywhere = [&] {
      const float x = random.range(0.0f, float(screen.width));
      const float y = random.range(0.0f, float(screen.height));
      return platform::Vec2(x, y);
    };
    // The draws of a touch come in a fixed order: press point, number of moves, target and
    // duration of each move, then the pause. Adding or reordering a draw changes the rest of the
    // stream for the same seed.
    for (int i = 0; i < c.count; ++i) {
      p.down(anywhere());
      p.frames(1);
      // Mostly taps and short drags, now and then a long one.
      const int moves = random.range(0, 4);
      for (int m = 0; m < moves; ++m) {
        // Drawn before the call below, so that the target and the duration are not two draws among
        // the arguments of one call.
        const platform::Vec2 to = anywhere();
        p.moveTo(to, random.range(1, 12));
      }
      p.up();
      p.frames(random.range(1, 5));
    }
  }
  void operator()(const script::AdSetting& c) const {
    p.world_.ads().config().set(c.network, c.unit, c.key, c.value);
  }
  void operator()(const script::FamiliesSetting& c) const { SetFamiliesKey(Families(), c.key, c.value); }
  void operator()(const script::AdObjects&) const {
    CreateAdObjects(p.world_);
    p.frames(1);
  }
  void operator()(const script::AdCall& c) const {
    if (!findAdOperation(c.operation)->call()) {
      platform::log::error("ads call " + c.operation + ": that ad manager is not in the scene");
      p.unresolved_ = true;
    }
    p.frames(1);
  }
  void operator()(const script::AdClose&) const {
    p.world_.ads().presenter().closePressed();
    p.frames(1);
  }
  void operator()(const script::AdRandom& c) const {
    // Frames the workload asks for go through p.frames, so they have the same fixed length as
    // those of other commands.
    AdWorkload(p.world_, c.seed).run(c.count, [this](int n) { p.frames(n); });
  }
  void operator()(const script::AdSettle&) const {
    if (auto problem = AdWorkload::settle(p.world_, [this](int n) { p.frames(n); })) {
      platform::log::error("ads settle: " + *problem);
      // Ads left unsettled therefore show up in hadFailures(), just like a screenshot that was not
      // written.
      p.failed_ = true;
    } else {
      p.out_("ads: settled");
    }
  }
  void operator()(const script::Screenshot& c) const {
    const platform::Screen& screen = p.world_.screen();
    // No frame runs first, so the picture shows the state that the previous command left.
    if (!platform::gfx::writeScreenshot(p.world_, c.file, screen.width, screen.height)) p.failed_ = true;
  }
};

// The two result flags are not cleared here, so after several scripts on one player they cover all
// of them.
void ScriptPlayer::play(const script::Script& script) {
  for (const script::Step& step : script.steps) std::visit(Run{*this}, step.command);
}

void ScriptPlayer::frames(int n) {
  for (int i = 0; i < n; ++i) world_.frame(kFrameSeconds);
}

std::optional<platform::Vec2> ScriptPlayer::resolve(const script::Point& point) {
  if (!point.isObject()) return point.pixel;
  std::optional<platform::Vec2> at;
  if (platform::GameObject* object = world_.find(point.object))
    at = screenPointOf(*object);
  else
    platform::log::error("no object named " + point.object);
  // Tested after the lookup rather than in its else branch, so a found object that yields no
  // screen point would count as unresolved too.
  if (!at) unresolved_ = true;
  return at;
}

void ScriptPlayer::down(platform::Vec2 at) {
  world_.input().touchDown(kFinger, at);
  // Remembered as the starting point of the next moveTo.
  finger_ = at;
  fingerDown_ = true;
}

void ScriptPlayer::moveTo(platform::Vec2 to, int frameCount) {
  // Copied because finger_ is overwritten on each pass, while the steps are measured from the
  // original start.
  const platform::Vec2 from = finger_;
  for (int i = 1; i <= frameCount; ++i) {
    // From x = 0 to x = 100 in 4 frames the finger goes to 25, 50, 75 and 100. The last step takes
    // the target itself, so float rounding cannot leave the finger beside it. With a count of 0 no
    // event is sent and the finger stays put.
    finger_ = i == frameCount ? to : from + (to - from) * (static_cast<float>(i) / frameCount);
    world_.input().touchMove(kFinger, finger_);
    frames(1);
  }
}

void ScriptPlayer::up() {
  if (!fingerDown_) return;
  world_.input().touchUp(kFinger);
  fingerDown_ = false;
}

void ScriptPlayer::dump(const script::Dump& command) {
  if (!command.object) {
    world_.forEachObject([&](platform::GameObject& o) { out_("obj: " + platform::dumpObject(o)); }, true);
    return;
  }
  if (platform::GameObject* object = world_.find(*command.object)) {
    out_("obj: " + platform::dumpObject(*object));
  } else {
    platform::log::error("no object named " + *command.object);
    unresolved_ = true;
  }
}

}  // namespace app
