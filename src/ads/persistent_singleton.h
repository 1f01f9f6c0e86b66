#pragma once
// The ad managers are persistent singletons: the first instance marks its object to survive scene
// loads and becomes `instance`; a later scene's copy switches its object off and destroys it at
// creation, so it never runs and the first keeps its state.
#include "platform/object.h"
#include "platform/world.h"

template <class T>
bool claimPersistentInstance(T& self, platform::Ref<T>& instance) {
  if (instance) {
    self.gameObject().setActive(false);
    self.world().destroy(self.gameObject());
    return false;
  }
  self.world().markSurvivesSceneLoad(self.gameObject());
  instance = &self;
  return true;
}
