#pragma once
// Every scene object and component is an Object with a generational id. Ref<T> is the only way a
// component may point at another object across frames: it resolves through the registry on each use
// and reads as empty once its target has been destroyed (design habit: typed handles with a
// generation, as Box2D body ids or versioned entities).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>

namespace platform {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool valid() const { return generation != 0; }
  std::uint64_t key() const { return (std::uint64_t(generation) << 32) | index; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
 public:
  Object();
  // A copy is a new object with its own id (or, while instantiating a template, the id reserved for it).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

namespace registry {
Object* resolve(ObjectId id);

// Instantiation support: reserve ids up front, and remap references copied while a remap is active.
ObjectId reserve();
using RemapTable = std::unordered_map<std::uint64_t, ObjectId>;
class ScopedRemap {
 public:
  explicit ScopedRemap(const RemapTable& table);
  ~ScopedRemap();
  ScopedRemap(const ScopedRemap&) = delete;
  ScopedRemap& operator=(const ScopedRemap&) = delete;
};
ObjectId remap(ObjectId id);
// The next Objects constructed take these reserved ids, in order.
void setPendingIds(std::initializer_list<ObjectId> ids);
}  // namespace registry

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : id_(registry::remap(other.id_)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(const Ref& other) {
    id_ = other.id_;
    return *this;
  }

  // The target, or nullptr once it is gone.
  T* get() const {
    Object* o = registry::resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace platform
