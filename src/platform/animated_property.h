#pragma once
// The properties that animation tracks can drive, by name. Built in: "localPosition.x/y/z",
// "localScale.x/y/z", "localEulerAngles.z" and "active" (a value above 0.5 is active). Other engine
// modules register their own (for instance a sprite's colour alpha) at start-up.
#include <functional>
#include <string>

namespace platform {

class GameObject;

struct AnimatedProperty {
  std::function<void(GameObject& target, float value)> set;
  std::function<float(GameObject& target)> get;  // read for the animator's default pose
};

// Adds a property, or replaces the one of that name.
void registerAnimatedProperty(std::string name, std::function<void(GameObject&, float)> setter,
                              std::function<float(GameObject&)> getter);
// The property of that name, or nullptr. The pointer stays valid for the whole run.
const AnimatedProperty* findAnimatedProperty(const std::string& name);

}  // namespace platform
