#pragma once
// The one contact-delivery policy of the 2D and the 3D world. Contacts are recorded during a step
// (never a game call inside the physics library) and handed out after it, in the order they began.
// Each begun contact goes to every behaviour of the first collider's object, then of the second's,
// in component order. Handlers may destroy, deactivate or re-parent anything, so both colliders
// are asked again before every single call: a destroyed or inactive object never hears of a contact.
//
// An event type has Ref<C> members `a` and `b` (a: the earlier created collider) for a collider
// type C with isActiveAndEnabled() and gameObject().
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/world.h"

namespace platform::contact_delivery {

template <class C>
bool deliverable(const Ref<C>& ref) {
  C* c = ref.get();
  return c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed();
}

// send(behaviour, event, ownIsA) makes the one call for that behaviour.
template <class Event, class Send>
void deliverBegun(const std::vector<Event>& began, Send&& send) {
  auto toEachBehaviour = [&](const auto& own, const auto& other, const Event& e, bool ownIsA) {
    std::vector<Ref<Behaviour>> receivers;
    World::forEachBehaviour(own->gameObject(), [&](Behaviour& b) { receivers.emplace_back(b); });
    for (const Ref<Behaviour>& r : receivers) {
      if (!deliverable(own) || !deliverable(other)) return;
      if (Behaviour* b = r.get()) send(*b, e, ownIsA);
    }
  };
  for (const Event& e : began) {
    if (!deliverable(e.a) || !deliverable(e.b)) continue;
    toEachBehaviour(e.a, e.b, e, true);
    toEachBehaviour(e.b, e.a, e, false);
  }
}

}  // namespace platform::contact_delivery
