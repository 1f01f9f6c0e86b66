#pragma once
// What the fish tank and the cat's bowl share: a bag of their tag carried against them, with its
// contents as its first child. A receiver checks the scene's bags when it starts (one error line
// for each it cannot empty) and takes a bag only while it is in the finger.
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace bag_receiver {

// What keeps a bag from being emptied ("" for nothing).
std::string unusable(const platform::GameObject& bag);

// One error line, naming the receiver's component, for each bag with the tag that cannot be emptied.
void CheckBags(platform::World& world, const std::string& component, const std::string& tag);

// The bag the collision brings, when it has the tag, is in the finger and can be emptied; then logs
// "Collided With " and the receiver's name. Null otherwise.
platform::GameObject* Arriving(const platform::Collision2D& collision, const std::string& tag,
                               const platform::GameObject& receiver);

}  // namespace bag_receiver
