#pragma once
// SortOrderScript: marks an object as pickable by touch and tells the item picker how high it is
// drawn. An object with a 2D collider but without this component is never picked.
#include "platform/behaviour.h"

class SortOrderScript : public platform::Behaviour {
  PLATFORM_COMPONENT(SortOrderScript)
 public:
  // Highest sorting order among the sprite renderers of the object and its descendants, inactive
  // ones included; 0 when there are none.
  int GetHighestSortingOrder() const;
};
