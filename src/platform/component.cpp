/*
 * Reaches the object's transform, world and name through the owner, and reports changes of the
 * enabled flag.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}
const std::string& Component::name() const {
  return owner_->name;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner the flag is only stored. While the world is batching, the change goes through
  // its refresh instead of calling the hook directly.
  if (!owner_) return;
  if (owner_->world().batching())
    owner_->world().refreshActivation(*owner_);
  else
    onActivationChanged();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace platform
