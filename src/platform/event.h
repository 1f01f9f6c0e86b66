#pragma once
// Event: a list of handlers, each owned by an engine object. A handler whose owner has been destroyed
// is skipped and dropped, so a component that forgot to unsubscribe is never called after death.
// Copying an event (as instantiate copies components) gives an event without subscribers.
#include <functional>
#include <vector>

#include "platform/object.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  void subscribe(Object& owner, Handler handler) {
    entries_.push_back({Ref<Object>(owner), std::move(handler)});
  }
  // Removes the most recent subscription of this owner.
  void unsubscribe(Object& owner) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->owner.get() == &owner) {
        entries_.erase(std::next(it).base());
        return;
      }
  }
  bool hasSubscribers() const {
    for (auto& e : entries_)
      if (e.owner) return true;
    return false;
  }
  void clear() { entries_.clear(); }

  // Handlers may subscribe or unsubscribe while the event is raised; they see the change next time.
  void raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e.owner) e.handler(args...);
  }

 private:
  struct Entry {
    Ref<Object> owner;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
