#pragma once
// The kitchen's juice counter, tea and grill: two dispensers over a glass stand, the glass, a cup
// and a cone to drink from, the teapot that pours into the glass, and a grill that cooks a chicken
// piece. The stand, the grill and the things to carry are ordinary room data (so the family can be
// told they may drink and eat them); addDrinks gives them what they do.
#include <vector>

#include "scenes/room_builder.h"

namespace kitchen {

extern const std::vector<rooms::SpriteDef> kDrinkFurniture;
extern const std::vector<rooms::AreaDef> kDrinkAreas;
// Where the food of the room may go; the chicken piece may also lie on the grill.
std::vector<rooms::ItemDef> drinkItems(const std::vector<const char*>& foodAreas);

void addDrinks(rooms::RoomBuilder& room);

template <class T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace kitchen
