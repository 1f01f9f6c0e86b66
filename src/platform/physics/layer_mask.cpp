/*
 * Tests a layer by exact name; the all-layers flag skips the search.
 */
#include "platform/physics/layer_mask.h"

#include <algorithm>

namespace platform {

bool LayerMask::includes(const std::string& layer) const {
  return all_ || std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

}  // namespace platform
