#pragma once
// GameObject: a named node of a scene with a tag, a physics layer, an active flag, one Transform and
// an ordered list of components. Objects are created, found and destroyed through the World.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace platform {

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  std::string layer = "Default";  // physics layer name

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return active_; }
  // Active and every ancestor active; template objects are never active in the hierarchy.
  // Cached until any object anywhere is (de)activated or moved to another parent.
  bool activeInHierarchy() const {
    return activeStamp_ == hierarchyStamp_ ? activeCached_ : workOutActiveInHierarchy();
  }
  void setActive(bool active);
  // Called by whatever changes an active flag, a parent link or sibling order, so cached answers
  // are asked again; the stamp tells a cache whether it is still good.
  static void hierarchyChanged() { ++hierarchyStamp_; }
  static std::uint64_t hierarchyStamp() { return hierarchyStamp_; }

  bool isTemplate() const { return template_; }
  bool isDestroyed() const { return destroyPending_; }
  bool survivesSceneLoad() const { return survives_; }

  // Adds a component; outside a deferred-activation batch its Awake/OnEnable run at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, pre-order, this object first, children in sibling order.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    visit(
        [&](const GameObject& o) {
          for (auto& c : o.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    if (!includeInactive && !activeInHierarchy()) return found;
    visitUntil(
        [&](const GameObject& o) {
          found = o.getComponent<T>();
          return found != nullptr;
        },
        includeInactive);
    return found;
  }
  // This object, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Path of names from the root, joined by "/".
  std::string path() const;

 private:
  friend class World;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  bool workOutActiveInHierarchy() const;
  // Calls fn for this object and descendants in pre-order; skips inactive subtrees unless includeInactive.
  template <class F>
  void visit(F&& fn, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    fn(*this);
    for (Transform* child : transform_->children()) child->gameObject().visit(fn, includeInactive);
  }
  template <class F>
  bool visitUntil(F&& fn, bool includeInactive) const {
    if (!includeInactive && !active_) return false;
    if (fn(*this)) return true;
    for (Transform* child : transform_->children())
      if (child->gameObject().visitUntil(fn, includeInactive)) return true;
    return false;
  }

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // components_[0] is the transform
  bool active_ = true;
  bool template_ = false;
  static inline std::uint64_t hierarchyStamp_ = 1;
  mutable std::uint64_t activeStamp_ = 0;  // hierarchyStamp_ when activeCached_ was worked out
  mutable bool activeCached_ = false;
  bool survives_ = false;
  bool destroyPending_ = false;
};

}  // namespace platform
