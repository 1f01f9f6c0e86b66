#include "activities/glasses_script.h"

#include "platform/game_object.h"
#include "platform/transform_tweens.h"
#include "world/item_mover.h"

void glassesScript::Update() {
  const bool loose = transform().parent() == nullptr;
  const bool carried = ItemMover::selectedItem.get() == &gameObject();
  if (!loose || carried) {
    drift_.kill();
    return;
  }
  // One drift at a time: a pick-up pauses it, so a paused one is started afresh from where the
  // thing was let go.
  if (drift_.isPlaying() || transform().position() == platform::Vec3{0, 0, 0}) return;
  drift_.kill();
  drift_ = platform::tweens::moveTo(transform(), {0, 0, 0}, 1);
}
