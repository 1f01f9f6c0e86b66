#pragma once
// What the garden, the aquarium and the pets ask of the things a child carries to them, and how
// they say that a scene forgot something: one error line when the scene starts, naming the
// component and the object, after which that piece is left out (it never reacts) instead of
// failing later.
#include <string>

#include "platform/game_object.h"

namespace activities {

// The object is the thing in the finger: it has no parent and the item picker is dragging it (a
// thing lying loose has no parent either, and must not react to what it touches).
bool inTheFinger(const platform::GameObject& object);

// What a carried thing lacks of an Interactable, a 2D collider and a sprite renderer ("" for
// nothing).
std::string carriedThingLacks(const platform::GameObject& object);

// "error: COMPONENT on 'OBJECT': PROBLEM; it is left out".
void logLeftOut(const std::string& component, const platform::GameObject& object, const std::string& problem);

}  // namespace activities
