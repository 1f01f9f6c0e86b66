/*
 * Sizes an image's rectangle from its sprite: a sprite 2 units wide gives a sizeDelta.x of 200.
 */
#include "platform/ui/image.h"

#include "platform/game_object.h"
#include "platform/log.h"

namespace platform {

void Image::setNativeSize() {
  if (sprite.empty()) return;
  RectTransform* rt = rectTransform();
  if (!rt) {
    log::error("Image on '" + gameObject().path() + "' has no RectTransform to size");
    return;
  }
  rt->sizeDelta = sprite.size * kPixelsPerUnit;
}

}  // namespace platform
