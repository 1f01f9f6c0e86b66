#pragma once
// Draw-order helpers of the play world, over an object and its descendants.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.h"
#include "platform/world.h"

namespace sprite_sorting {

// Lowest / highest sorting order of the sprite renderers, inactive ones included; 0 without any.
int lowestOrder(const platform::GameObject& object);
int highestOrder(const platform::GameObject& object);

// Of two objects, the one whose front-most drawn sprite (descendants' included) the renderer draws
// in front: by sorting layer, order and then renderer creation. An object with nothing drawn is
// behind; false when neither has anything drawn.
bool drawnInFront(platform::World& world, const platform::GameObject& a, const platform::GameObject& b);

// Puts every sprite renderer on an active object of the subtree onto the sorting layer.
void setActiveSpritesLayer(const platform::GameObject& object, const std::string& layer);

// Orders items by height, highest first; items of equal height keep their order in the list, so
// two things standing on the same floor line never swap places because a third one moved.
// heights[i] is the world y of items[i]. O(n log n).
template <class T>
void sortHighestFirst(std::vector<T>& items, const std::vector<float>& heights) {
  std::vector<size_t> index(items.size());
  for (size_t i = 0; i < index.size(); ++i) index[i] = i;
  std::stable_sort(index.begin(), index.end(),
                   [&heights](size_t a, size_t b) { return heights[a] > heights[b]; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t i : index) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

}  // namespace sprite_sorting
