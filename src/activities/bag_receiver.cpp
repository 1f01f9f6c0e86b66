/*
 * Decides whether a bag that touches a receiver can be poured out. One test serves twice: at the
 * scene's start it names the unfit bags in the log, and at a collision it turns them away, so the
 * caller gets a bag that has a first child.
 */
#include "activities/bag_receiver.h"

#include "activities/carried_thing.h"
#include "platform/log.h"
#include "platform/world.h"

namespace bag_receiver {

std::string unusable(const platform::GameObject& bag) {
  std::string problem = activities::carriedThingLacks(bag);
  if (bag.transform().childCount() == 0)
    problem += (problem.empty() ? "" : "; ") + std::string("it holds nothing to pour (no first child)");
  return problem;
}

void CheckBags(platform::World& world, const std::string& component, const std::string& tag) {
  for (platform::GameObject* bag : world.findAllWithTag(tag))
    if (std::string problem = unusable(*bag); !problem.empty())
      activities::logLeftOut(component, *bag, problem);
}

platform::GameObject* Arriving(const platform::Collision2D& collision, const std::string& tag,
                               const platform::GameObject& receiver) {
  platform::GameObject* bag = collision.gameObject.get();
  // The tag and finger tests come first, so a rejected bag is silent here; its error line was
  // already written by CheckBags.
  if (!bag || bag->tag != tag || !activities::inTheFinger(*bag) || !unusable(*bag).empty()) return nullptr;
  platform::log::info("Collided With " + receiver.name);
  return bag;
}

}  // namespace bag_receiver
