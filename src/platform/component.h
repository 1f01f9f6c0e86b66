#pragma once
// Component: a piece of an object (transform, renderer, collider, behaviour...). Owned by its
// GameObject; dies with it. Every concrete component declares PLATFORM_COMPONENT(Type) so that
// templates can deep-copy it and dumps can name it.
#include <memory>
#include <string>

#include "platform/object.h"

namespace platform {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  // Only behaviours and a few engine components (colliders, renderers) honour this; for the rest it is data.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual std::unique_ptr<Component> clone() const = 0;
  virtual const char* typeName() const = 0;

 protected:
  // Called when enabled or the object's active-in-hierarchy changes (also when first attached).
  virtual void onActivationChanged() {}
  // Called once when the component is attached to its object, before any lifecycle hook.
  virtual void onAttached() {}
  // Called just before the component is deleted (object destroyed or scene unloaded).
  virtual void onDetached() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;  // the owning object outlives its components
  bool enabled_ = true;
};

}  // namespace platform

#define PLATFORM_COMPONENT(Type)                                  \
 public:                                                          \
  std::unique_ptr<::platform::Component> clone() const override { \
    return std::make_unique<Type>(*this);                         \
  }                                                               \
  const char* typeName() const override {                         \
    return #Type;                                                 \
  }
