#pragma once
// Draw-order helpers of the play world, over an object and its descendants.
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

// Exchange sort by height, highest first: each position, from the first, swaps with every later one
// standing higher. heights[i] is the world y of items[i] and moves with it; swapItems(a, b) swaps two
// items.
template <class T, class Swap>
void exchangeSortHighestFirst(std::vector<T>& items, std::vector<float>& heights, Swap swapItems) {
  for (size_t a = 0; a < items.size(); ++a)
    for (size_t b = a + 1; b < items.size(); ++b)
      if (heights[a] < heights[b]) {
        swapItems(items[a], items[b]);
        std::swap(heights[a], heights[b]);
      }
}

}  // namespace sprite_sorting
