/*
 * Carries each newly begun touch from screen pixels into the world through the main camera and
 * tests the point against the object's own 2D collider.
 */
#include "sandbox/sandbox_tap_target.h"

#include <string>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/world.h"

namespace sandbox {

void SandboxTapTarget::Update() {
  platform::Input& input = world().input();
  const platform::Camera* camera = platform::Camera::main(world());
  const auto* collider = gameObject().getComponent<platform::Collider2D>();
  // Without a main camera or a collider no touch can be tested, so this frame's touches go
  // uncounted.
  if (!camera || !collider) return;
  for (int i = 0; i < input.touchCount(); ++i) {
    const platform::Touch touch = input.touch(i);
    if (touch.phase != platform::TouchPhase::Began) continue;
    const platform::Vec3 p = camera->screenToWorldPoint({touch.position, 0});
    if (collider->overlapPoint({p.x, p.y}))
      platform::log::info("Sandbox target tapped " + std::to_string(++taps_));
  }
}

}  // namespace sandbox
