/*
 * Turns gaps in the scene's set-up into error lines; nothing is thrown or returned, so the callers
 * carry on regardless.
 */
#include "minigames/space/wiring.h"

#include "minigames/space/bullet.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"

namespace space_wiring {

void complain(const char* component, const platform::GameObject& on, const std::string& what) {
  platform::log::error(std::string(component) + " on '" + on.path() + "' " + what);
}

void checkBolt(const char* component, const platform::GameObject* bolt, const char* field) {
  // A missing template has no object path to report, so this line is built without complain.
  if (!bolt) {
    platform::log::error(std::string(component) + ": no " + field + "; nothing is fired");
    return;
  }
  // Both are needed because Bullet moves by pushing the Rigidbody2D on its own object.
  if (!bolt->getComponent<Bullet>() || !bolt->getComponent<platform::Rigidbody2D>())
    complain(component, *bolt,
             std::string("(") + field + ") needs a Bullet and a Rigidbody2D; it does not fly");
}

}  // namespace space_wiring
