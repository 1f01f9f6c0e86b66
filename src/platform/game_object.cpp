/*
 * Builds and tears down an object's component list and keeps its activation state in step with the
 * hierarchy.
 */
#include "platform/game_object.h"

#include "platform/behaviour.h"
#include "platform/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
  // The transform bypasses attach(), so it gets no onAttached or activation call, and it takes
  // slot 0 ahead of all other components.
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go in reverse order of attachment, the transform last.
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::workOutActiveInHierarchy() const {
  const Transform* parent = transform_->parent();
  // Asking the parent may recurse up to the root, filling each ancestor's cache on the way.
  activeCached_ = !template_ && active_ && (!parent || parent->gameObject().activeInHierarchy());
  activeStamp_ = hierarchyStamp_;
  return activeCached_;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // The stamp must move before the refresh, or activeInHierarchy() would still return the old
  // cached answer.
  hierarchyChanged();
  world_->refreshActivation(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  components_.push_back(std::move(c));
  ref.onAttached();
  // During a batch the world is told about the whole object; otherwise only the new component
  // reacts.
  if (world_->batching())
    world_->refreshActivation(*this);
  else
    ref.onActivationChanged();
}

std::string GameObject::path() const {
  std::string p = name;
  for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
  return p;
}

}  // namespace platform
