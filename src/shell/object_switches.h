#pragma once
// Switching configured scene objects on and off where the scene may have left a field empty.
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"

namespace object_switches {

inline void setActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->setActive(active);
}

// The object's Button component (a disabled one takes no press at all).
inline void setButtonEnabled(const platform::Ref<platform::GameObject>& object, bool enabled) {
  if (auto* o = object.get())
    if (auto* button = o->getComponent<platform::Button>()) button->setEnabled(enabled);
}

inline void setButtonInteractable(const platform::Ref<platform::GameObject>& object, bool interactable) {
  if (auto* o = object.get())
    if (auto* button = o->getComponent<platform::Button>()) button->interactable = interactable;
}

}  // namespace object_switches
