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
  void SortItems();

 private:
  std::vector<platform::Ref<platform::GameObject>> defaultLayerObjects;  // empty between sorts
  platform::Ref<platform::GameObject> temp;
  int highestSortOrder = 0;
};
