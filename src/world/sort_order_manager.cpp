/*
 * Turns vertical position into draw order: SortItems queues at most one pass, and sortNow collects
 * the grounded objects, sorts them by world y and numbers their sprites upwards from the topmost
 * object's highest order.
 */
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
  // Calls made while a pass is pending collapse into that one pass.
  if (sortQueued_) return;
  sortQueued_ = true;
  // The callback may run after this manager is gone, so it holds a Ref and checks it instead of
  // capturing a bare this.
  world().afterPendingStarts([self = platform::Ref<SortOrderManager>(this)] {
    if (auto* manager = self.get()) {
      manager->sortQueued_ = false;
      manager->sortNow();
    }
  });
}

void SortOrderManager::sortNow() {
  std::vector<float> heights;
  for (auto& object : arrayOfInteractableObjects) {
    auto* o = object.get();
    auto* item = o ? o->getComponent<Interactable>() : nullptr;
    if (!item || !item->isOnGround) continue;
    defaultLayerObjects.push_back(object);
    heights.push_back(o->transform().position().y);
  }
  sprite_sorting::sortHighestFirst(defaultLayerObjects, heights);
  if (!defaultLayerObjects.empty())
    highestSortOrder = defaultLayerObjects.front()->getComponent<Interactable>()->GetHighestSortingOrder();
  // The front object keeps its orders and seeds the counter: if its highest is 5, the next
  // object's two active sprites get 6 and 7, and the object after that starts at 8.
  for (size_t i = 1; i < defaultLayerObjects.size(); ++i)
    for (auto* sprite : defaultLayerObjects[i]->getComponentsInChildren<platform::SpriteRenderer>(false))
      sprite->sortingOrder = ++highestSortOrder;
  defaultLayerObjects.clear();
}
