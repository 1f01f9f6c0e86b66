#pragma once
// MovedTransforms: the transforms whose local values or parent changed since a system last looked,
// each listed once until then (the transform keeps one flag per watching system). A change moves
// everything below it, so the system visits the objects of the moved subtrees instead of every
// object it keeps. Entries are weak: a transform may die before it is looked at.
#include <vector>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace platform {

class MovedTransforms {
 public:
  explicit MovedTransforms(Transform::Watcher watcher) : watcher_(static_cast<size_t>(watcher)) {}
  MovedTransforms(const MovedTransforms&) = delete;
  MovedTransforms& operator=(const MovedTransforms&) = delete;
  ~MovedTransforms() { clear(); }

  void add(Transform& t) {
    t.listedBy_[watcher_] = true;
    list_.emplace_back(t);
  }

  // Every object of the moved subtrees (once per listed transform above it); the list empties.
  template <class Visit>
  void drain(Visit visit) {
    std::vector<Transform*> stack;
    for (const Ref<Transform>& ref : list_) {
      Transform* moved = ref.get();
      if (!moved) continue;
      moved->listedBy_[watcher_] = false;
      stack.push_back(moved);
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        visit(t->gameObject());
        stack.insert(stack.end(), t->children().begin(), t->children().end());
      }
    }
    list_.clear();
  }

  // Forgets the moves without visiting (the system is about to visit everything anyway).
  void clear() {
    for (const Ref<Transform>& t : list_)
      if (t) t->listedBy_[watcher_] = false;
    list_.clear();
  }

 private:
  size_t watcher_;
  std::vector<Ref<Transform>> list_;
};

}  // namespace platform
