/*
 * Turns Box2D's per-fixture callbacks and Physics2D's own overlap results into one began record
 * per collider pair, queued in began_ until take() empties it. Every source identifies a pair by
 * the same order-free key. Within a step the Box2D callbacks run first, then
 * setUnsimulatedOverlaps, then addCrossed, which relies on the touching_ and overlapping_ state
 * the other two leave behind.
 */
#include "platform/physics/internal/contact_tracker2d.h"

#include <algorithm>

#include "platform/physics/collider2d.h"

namespace platform {
namespace {

Collider2D* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The smaller index fills the high half, so (3, 5) and (5, 3) both give (3 << 32) | 5, and sorting
// by key puts earlier created colliders first. Indices must fit in 32 bits for keys to stay
// distinct.
std::uint64_t pairKey(const Collider2D& a, const Collider2D& b) {
  const std::uint64_t x = a.creationIndex(), y = b.creationIndex();
  return x < y ? (x << 32) | y : (y << 32) | x;
}

Vec2 vec(const b2Vec2& v) {
  return {v.x, v.y};
}

}  // namespace

void ContactTracker2D::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = colliderOf(fa);
  Collider2D* b = colliderOf(fb);
  const std::uint64_t key = pairKey(*a, *b);
  if (++touching_[key] > 1) return;
  // A pair parted by a rebuild resumes silently; erasing the entry means this excuse works once.
  if (suspended_.erase(key)) return;
  ContactBegan2D e;
  e.trigger = fa->IsSensor() || fb->IsSensor();
  b2Vec2 point(0, 0);
  if (!e.trigger) {
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    const int n = contact->GetManifold()->pointCount;
    for (int i = 0; i < n; ++i) point += m.points[i];
    if (n > 0) point *= 1.0f / static_cast<float>(n);
  }
  e.point = vec(point);
  Vec2 va = vec(fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
  Vec2 vb = vec(fb->GetBody()->GetLinearVelocityFromWorldPoint(point));
  // Velocities swap along with the colliders, because delivery subtracts them by side.
  if (b->creationIndex() < a->creationIndex()) {
    std::swap(a, b);
    std::swap(va, vb);
  }
  e.a = a;
  e.b = b;
  e.velocityA = va;
  e.velocityB = vb;
  began_.push_back(std::move(e));
}

void ContactTracker2D::EndContact(b2Contact* contact) {
  const std::uint64_t key = pairKey(*colliderOf(contact->GetFixtureA()), *colliderOf(contact->GetFixtureB()));
  auto it = touching_.find(key);
  // With two pieces touching, the first end only lowers the count from 2 to 1; the pair parts at
  // 0.
  if (it == touching_.end() || --it->second > 0) return;
  touching_.erase(it);
  if (rebuilding_) suspended_.insert(key);
}

void ContactTracker2D::addCrossed(std::vector<UnsimulatedOverlap2D> pairs) {
  std::sort(pairs.begin(), pairs.end(), [](const UnsimulatedOverlap2D& x, const UnsimulatedOverlap2D& y) {
    return pairKey(*x.a, *x.b) < pairKey(*y.a, *y.b);
  });
  std::uint64_t last = 0;
  for (const UnsimulatedOverlap2D& p : pairs) {
    const std::uint64_t key = pairKey(*p.a, *p.b);
    // Sorting made duplicates adjacent, so comparing with the last accepted key is enough.
    if (key == last || touching_.contains(key) ||
        std::binary_search(overlapping_.begin(), overlapping_.end(), key))
      continue;
    last = key;
    ContactBegan2D e;
    e.trigger = true;
    const bool aFirst = p.a->creationIndex() < p.b->creationIndex();
    e.a = aFirst ? p.a : p.b;
    e.b = aFirst ? p.b : p.a;
    began_.push_back(std::move(e));
  }
}

void ContactTracker2D::setUnsimulatedOverlaps(std::vector<UnsimulatedOverlap2D> pairs) {
  // Box2D's tree hands them out in its own order; pairs that begin together begin in creation order.
  std::sort(pairs.begin(), pairs.end(), [](const UnsimulatedOverlap2D& x, const UnsimulatedOverlap2D& y) {
    return pairKey(*x.a, *x.b) < pairKey(*y.a, *y.b);
  });
  std::vector<std::uint64_t> now;
  now.reserve(pairs.size());
  for (const UnsimulatedOverlap2D& p : pairs) {
    const std::uint64_t key = pairKey(*p.a, *p.b);
    if (std::find(now.begin(), now.end(), key) != now.end()) continue;
    now.push_back(key);
    // overlapping_ still holds the previous pass here, so a pair that persists is kept in now
    // without beginning again.
    if (std::binary_search(overlapping_.begin(), overlapping_.end(), key)) continue;
    ContactBegan2D e;
    e.trigger = p.trigger;
    e.point = p.point;
    const bool aFirst = p.a->creationIndex() < p.b->creationIndex();
    e.a = aFirst ? p.a : p.b;
    e.b = aFirst ? p.b : p.a;
    (aFirst ? e.velocityA : e.velocityB) = p.velocityA;
    began_.push_back(std::move(e));
  }
  std::sort(now.begin(), now.end());
  overlapping_ = std::move(now);
}

}  // namespace platform
