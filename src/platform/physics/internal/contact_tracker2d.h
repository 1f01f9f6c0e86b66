#pragma once
// ContactTracker2D: the Box2D contact listener of Physics2D (engine internal). It only records, so
// that no game code ever runs inside a Box2D callback. A pair of colliders begins touching once
// however many of their convex pieces touch, and fixtures rebuilt because a shape changed do not
// make a touching pair begin again. Pairs Box2D never reports (no dynamic body among them, such as
// a trigger on a kinematic body against a static collider, or a carried kinematic body against a
// static collider) come from Physics2D's own overlap pass.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class Collider2D;

struct ContactBegan2D {
  Ref<Collider2D> a;  // the earlier created of the two
  Ref<Collider2D> b;
  bool trigger = false;
  Vec2 point{0, 0};      // mean of the contact points (solid contacts)
  Vec2 velocityA{0, 0};  // each body's velocity at the point when the contact began
  Vec2 velocityB{0, 0};
};

// A pair found by Physics2D's own overlap pass; a is the collider whose body was queried around.
struct UnsimulatedOverlap2D {
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  bool trigger = true;
  Vec2 point{0, 0};      // solid pairs: where they touch
  Vec2 velocityA{0, 0};  // solid pairs: a's velocity there (b is static)
};

class ContactTracker2D final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Between these calls fixtures are being rebuilt in place; their pairs are kept until the end of
  // the next step so that touching again is not a new contact.
  void beginRebuild() { rebuilding_ = true; }
  void endRebuild() { rebuilding_ = false; }
  void stepFinished() { suspended_.clear(); }

  // The pairs that overlap now among those Box2D does not report; pairs new since the last call begin.
  void setUnsimulatedOverlaps(std::vector<UnsimulatedOverlap2D> pairs);

  // Trigger pairs a continuous body crossed within the step (touching neither before nor after):
  // each begins, unless it is touching already.
  void addCrossed(std::vector<UnsimulatedOverlap2D> pairs);

  // Contacts begun since the last call, in the order they began.
  std::vector<ContactBegan2D> take() { return std::exchange(began_, {}); }

 private:
  std::unordered_map<std::uint64_t, int> touching_;  // touching fixture contacts per collider pair
  std::unordered_set<std::uint64_t> suspended_;      // pairs parted by a rebuild
  std::vector<std::uint64_t> overlapping_;           // last unsimulated pass, sorted
  std::vector<ContactBegan2D> began_;
  bool rebuilding_ = false;
};

}  // namespace platform
