#pragma once
// EventTrigger: runs actions when a finger goes down on the element and when that finger lifts
// again, wherever it lifts (press-and-hold controls: a claw steered while a button is held). Like
// every press it needs a raycast-target graphic at or below it; with none hit, nothing runs.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

class EventTrigger final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(EventTrigger)
 public:
  std::vector<std::function<void()>> onPointerDownActions;
  std::vector<std::function<void()>> onPointerUpActions;

  bool takesPress() const override { return true; }
  void onPointerDown(const PointerEvent&) override { run(onPointerDownActions); }
  void onPointerUp(const PointerEvent&) override { run(onPointerUpActions); }

 private:
  static void run(std::vector<std::function<void()>> actions) {
    for (const auto& a : actions)
      if (a) a();
  }
};

}  // namespace platform
