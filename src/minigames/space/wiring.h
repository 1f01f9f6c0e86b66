#pragma once
// The space shooter's wiring checks: what its scene must provide (templates with their bodies,
// the score panel's texts) is checked when the game starts and a gap is one clear error line; the
// game then plays on without the missing piece.
#include <string>

namespace platform {
class GameObject;
}  // namespace platform

namespace space_wiring {

// "<component> on '<object path>' <what>".
void complain(const char* component, const platform::GameObject& on, const std::string& what);
// A bolt template needs a Bullet and a Rigidbody2D; `field` names the reference that holds it (a
// missing template is a gap too).
void checkBolt(const char* component, const platform::GameObject* bolt, const char* field);

}  // namespace space_wiring
