/*
 * Takes one of two routes to a pixel position: the event system for objects with a RectTransform,
 * the main camera's projection for others.
 */
#include "app/screen_point.h"

#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace app {

std::optional<platform::Vec2> screenPointOf(platform::GameObject& object) {
  if (object.getComponent<platform::RectTransform>()) return object.world().eventSystem().rectCenter(object);
  platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    platform::log::error("no main camera to place " + object.path() + " on screen");
    return std::nullopt;
  }
  const platform::Vec3 p = camera->worldToScreenPoint(object.transform().position());
  // Depth is dropped, and whether the point lies within the screen is not checked here.
  return platform::Vec2(p.x, p.y);
}

}  // namespace app
