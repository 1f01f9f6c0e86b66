/*
 * Tells whether an object is being dragged and what it lacks for being carried, and words the
 * error line for an object that is left out.
 */
#include "activities/carried_thing.h"

#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "world/interactable.h"
#include "world/item_mover.h"

namespace activities {

bool inTheFinger(const platform::GameObject& object) {
  // A selected object that has been given a parent fails too, so a thing already put in its place
  // does not react as if carried.
  return !object.transform().parent() && ItemMover::selectedItem.get() == &object;
}

std::string carriedThingLacks(const platform::GameObject& object) {
  std::string lacks;
  // The first gap opens the phrase and later ones extend it: without a collider and a sprite
  // renderer the result is "it has no 2D collider, no sprite renderer".
  auto add = [&](const char* what) { lacks += (lacks.empty() ? "it has no " : ", no ") + std::string(what); };
  if (!object.getComponent<Interactable>()) add("Interactable");
  if (!object.getComponent<platform::Collider2D>()) add("2D collider");
  if (!object.getComponent<platform::SpriteRenderer>()) add("sprite renderer");
  return lacks;
}

void logLeftOut(const std::string& component, const platform::GameObject& object,
                const std::string& problem) {
  platform::log::error(component + " on '" + object.name + "': " + problem + "; it is left out");
}

}  // namespace activities
