#pragma once
// Named game operations that animation events call on the animator's object, as in
// AnimationEvent{.time = 1.2f, .operation = "EndAnimation"}. A behaviour type makes its operation
// reachable once, at start-up:
//   platform::AnimationOperationRegistration endAnimation("EndAnimation", &Prop::EndAnimation);
// An event then calls it on every component of that type on the animator's object, enabled or not,
// in component order.
#include <functional>
#include <string>

#include "platform/game_object.h"

namespace platform {

namespace animation_operations {
// invoke: calls the operation on the component and returns true when the component is a receiver.
void add(std::string name, std::function<bool(Component&)> invoke);
// Calls `name` on every receiver on the object; false when there was none.
bool call(const std::string& name, GameObject& object);
}  // namespace animation_operations

template <class T>
struct AnimationOperationRegistration {
  AnimationOperationRegistration(std::string name, void (T::*operation)()) {
    animation_operations::add(std::move(name), [operation](Component& c) {
      T* receiver = dynamic_cast<T*>(&c);
      if (receiver) (receiver->*operation)();
      return receiver != nullptr;
    });
  }
};

}  // namespace platform
