#pragma once
// Where an object is on screen, in pixels from the bottom left: the centre of its rectangle for a
// UI element (an object with a RectTransform), else its world position seen by the main camera.
#include <optional>

#include "platform/math.h"

namespace platform {
class GameObject;
}

namespace app {

// nullopt (with an error line naming the object) when no main camera can place a scene object.
std::optional<platform::Vec2> screenPointOf(platform::GameObject& object);

}  // namespace app
