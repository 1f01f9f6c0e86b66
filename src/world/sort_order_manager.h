#pragma once
// SortOrderManager: re-numbers the sprites of the room's grounded objects so that each object draws
// in front of every object standing higher on screen.
#include <vector>

#include "platform/behaviour.h"

class SortOrderManager : public platform::Behaviour {
  PLATFORM_COMPONENT(SortOrderManager)
 public:
  static inline platform::Ref<SortOrderManager> instance;

  // Every object of the room that takes part in ground depth sorting.
  std::vector<platform::Ref<platform::GameObject>> arrayOfInteractableObjects;

  void Awake() override;
  // Re-numbers at once, or, while the room's objects are starting, once after the last of them.
  void SortItems();

 private:
  void sortNow();

  std::vector<platform::Ref<platform::GameObject>> defaultLayerObjects;  // empty between sorts
  int highestSortOrder = 0;
  bool sortQueued_ = false;
};
