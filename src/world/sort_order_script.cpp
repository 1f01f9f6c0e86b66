/*
 * Delegates to the shared subtree scan in sprite_sorting, so nothing is cached and each call
 * reflects the current orders.
 */
#include "world/sort_order_script.h"

#include "world/sprite_sorting.h"

int SortOrderScript::GetHighestSortingOrder() const {
  return sprite_sorting::highestOrder(gameObject());
}
