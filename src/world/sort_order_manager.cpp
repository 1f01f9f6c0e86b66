#include "world/sort_order_manager.h"

#include "platform/global_reset.h"
#include "platform/sprite_renderer.h"
#include "world/interactable.h"
#include "world/sprite_sorting.h"

namespace {
platform::globals::ResetRegistration reset([] { SortOrderManager::instance.reset(); });
}

void SortOrderManager::Awake() {
  instance = this;
}

void SortOrderManager::SortItems() {
  std::vector<float> heights;
  for (auto& object : arrayOfInteractableObjects) {
    auto* o = object.get();
    auto* item = o ? o->getComponent<Interactable>() : nullptr;
    if (!item || !item->isOnGround) continue;
    defaultLayerObjects.push_back(object);
    heights.push_back(o->transform().position().y);
  }
  sprite_sorting::exchangeSortHighestFirst(defaultLayerObjects, heights, [this](auto& a, auto& b) {
    temp = a;
    a = b;
    b = temp;
  });
  temp.reset();
  if (!defaultLayerObjects.empty())
    highestSortOrder = defaultLayerObjects.front()->getComponent<Interactable>()->GetHighestSortingOrder();
  for (size_t i = 1; i < defaultLayerObjects.size(); ++i)
    for (auto* sprite : defaultLayerObjects[i]->getComponentsInChildren<platform::SpriteRenderer>(false))
      sprite->sortingOrder = ++highestSortOrder;
  defaultLayerObjects.clear();
}
