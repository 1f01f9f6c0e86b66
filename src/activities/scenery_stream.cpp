/*
 * Keeps a stream of copied objects moving toward an end marker. A stream first filters its
 * templates and checks the marker, then spawns copies at random heights, drifts them by one step
 * per call, and forgets each one as it arrives. The functions hold no state: the caller owns the
 * lists and passes them in.
 */
#include "activities/scenery_stream.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/world.h"

using platform::GameObject;

namespace scenery {

void keepTemplates(ObjectList& templates, const char* field, const char* tag, const std::string& owner,
                   std::string (*problem)(const GameObject&)) {
  // Only the first fault found is reported for a template, and the problem callback runs only on
  // one that passed the other checks.
  std::erase_if(templates, [&](const platform::Ref<GameObject>& ref) {
    const GameObject* o = ref.get();
    std::string wrong;
    if (!o)
      wrong = "an entry is empty";
    else if (o->tag != tag)
      wrong = "'" + o->name + "' is not tagged \"" + tag + "\", so the end of the path would never remove it";
    else if (!o->getComponent<platform::Collider2D>())
      wrong = "'" + o->name + "' has no 2D collider, so it would never meet the end of the path";
    else if (problem)
      wrong = problem(*o);
    if (wrong.empty()) return false;
    platform::log::error(owner + ": " + field + ": " + wrong + "; it is left out");
    return true;
  });
}

bool hasEnd(const platform::Ref<GameObject>& box, const std::string& owner) {
  if (box.get()) return true;
  platform::log::error(owner + ": no box marks the end of the path, so nothing is made");
  return false;
}

GameObject& spawnCopy(platform::World& world, const ObjectList& templates, float minY, float maxY) {
  // The list must hold at least one entry and each must be live, because the pick is dereferenced
  // directly.
  const GameObject& original = *templates[world.random().range(0, static_cast<int>(templates.size()))];
  const platform::Vec3 at{original.transform().position().x, world.random().range(minY, maxY), 0};
  GameObject& copy = world.instantiate(original, at, platform::Quat(1, 0, 0, 0));
  copy.setActive(true);
  return copy;
}

float nextPause(platform::World& world, float minDelay, float maxDelay) {
  return world.random().range(minDelay, maxDelay);
}

void drift(ObjectList& flying, const platform::Ref<GameObject>& box, float step) {
  // Dead entries go first, even when the step is 0, since the loop below dereferences each entry.
  std::erase_if(flying, [](const platform::Ref<GameObject>& ref) { return !ref.get(); });
  const GameObject* end = box.get();
  if (!end || step <= 0) return;
  const float endX = end->transform().position().x;
  for (const auto& ref : flying) {
    platform::Transform& t = ref->transform();
    const platform::Vec3 at = t.position();
    const platform::Vec3 target{endX, at.y, 0};
    const platform::Vec3 way = target - at;
    const float length = glm::length(way);
    // From x 10 toward x -10 with a step of 0.5, the length is 20 and the factor 0.025, giving x
    // 9.5. Landing on the target within one step prevents overshooting and also a division by a
    // zero length.
    t.setPosition(length <= step ? target : at + way * (step / length));
  }
}

void forget(ObjectList& flying, const GameObject& arrived) {
  std::erase_if(flying, [&](const platform::Ref<GameObject>& ref) { return ref.get() == &arrived; });
}

}  // namespace scenery
