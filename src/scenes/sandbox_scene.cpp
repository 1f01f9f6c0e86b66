// "Sandbox": a developer's scene that shows the engine's mechanisms one at a time: a timed
// sequence, a tween, sprites with colliders and a touch target. It belongs to no game flow.
#include "platform/scene_registry.h"
#include "platform/world.h"
#include "scenes/sandbox/sandbox_ticker.h"

namespace {

void build(platform::World& world) {
  world.createObject("Ticker").addComponent<sandbox::SandboxTicker>();
}

platform::SceneRegistration registration("Sandbox", build);

}  // namespace
