#pragma once
// Seam for thread attachers: what the item picker needs of one while it is carried. AttacherObjects
// implements it; the picker finds it on the dragged item as a component interface.
#include "platform/game_object.h"

class AttacherDrag {
 public:
  struct Limits {
    float minX, maxX, minY, maxY;
  };
  virtual ~AttacherDrag() = default;
  // The thread object, whose line renderer goes onto the drag layer with the item; may be null.
  virtual platform::GameObject* dragThread() const = 0;
  // The rectangle (world units) the dragged attacher is kept in.
  virtual Limits dragLimits() const = 0;
};
