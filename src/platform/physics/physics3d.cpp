/*
 * Mirrors the scene's 3D colliders into Bullet rigid bodies and carries the simulated poses and
 * contacts back. Registration calls mostly just set flags; the next sync turns them into work,
 * where syncCollider either rebuilds a collider through release and build or moves its existing
 * body. A step runs sync, simulation, writeBack and recordContacts in that order, and
 * deliverContacts later empties the queued events. Serials identify colliders in contact pairs,
 * while seenPose_ and syncedStamp_ let the sync tell outside moves from the simulation's own.
 */
#include "platform/physics/physics3d.h"

#include <algorithm>
#include <cmath>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/contact_delivery.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace platform {
namespace {

using bullet::toBt;
using bullet::toQuat;
using bullet::toVec;

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Collider3D* colliderOf(const btCollisionObject* o) {
  return static_cast<Collider3D*>(o->getUserPointer());
}

// The smaller serial goes into the high 32 bits, so the order of the arguments does not matter:
// (7, 3) and (3, 7) both give 0x0000000300000007. release() takes the key apart the same way.
std::uint64_t pairKey(std::uint32_t x, std::uint32_t y) {
  return x < y ? (std::uint64_t(x) << 32) | y : (std::uint64_t(y) << 32) | x;
}

// Position and rotation only; scale goes into the shape instead, which is why a change of scale
// means a rebuild.
btTransform poseOf(const Transform& t) {
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// A Bullet compound does not own its children, so they are deleted first. A null shape is fine,
// which lets release() run on a collider that was never built.
void deleteShape(btCollisionShape* shape) {
  if (auto* compound = dynamic_cast<btCompoundShape*>(shape))
    for (int i = compound->getNumChildShapes() - 1; i >= 0; --i) delete compound->getChildShape(i);
  delete shape;
}

// Bullet wants the offset from the centre of mass, not a world point. The result includes the part
// that comes from spin, so a ball turning on the spot still has speed at its rim.
Vec3 velocityAt(const btRigidBody& body, const btVector3& point) {
  return toVec(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

}  // namespace

Physics3D::Physics3D(World& world) : world_(world), bullet_(std::make_unique<bullet::BulletWorld>()) {}

Physics3D::~Physics3D() {
  // Components outliving the physics world must not reach into it.
  for (Collider3D* c : colliders_)
    if (c) {
      // Has to happen here, in the destructor body: release() takes the object out of the Bullet
      // world, and that member is destroyed only afterwards.
      release(*c);
      c->serial_ = 0;
      c->live_ = false;
    }
  for (Rigidbody3D* rb : bodies_)
    if (rb) {
      rb->registered_ = false;
      rb->collider_ = nullptr;
    }
}

Vec3 Physics3D::gravity() const {
  return toVec(bullet_->world.getGravity());
}

void Physics3D::setGravity(Vec3 gravity) {
  if (!finite(gravity)) return;
  bullet_->world.setGravity(toBt(gravity));
  // Comes after the world's setGravity, which itself writes the new value into awake bodies and
  // would override a body's own settings if the order were reversed.
  for (Rigidbody3D* rb : bodies_)
    if (rb) rb->applySettings();
}

btDiscreteDynamicsWorld& Physics3D::bulletWorld() {
  return bullet_->world;
}

// --- registration --------------------------------------------------------------------------------

void Physics3D::addCollider(Collider3D& c) {
  // Serials start at 1, leaving 0 to mean "not registered".
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
  dirty_ = true;
}

void Physics3D::colliderActivationChanged(Collider3D& c) {
  c.live_ = c.isActiveAndEnabled();
  // Done at once because the sync skips colliders that are not live and would leave the old object
  // in the Bullet world.
  if (!c.live_) release(c);
  c.dirty_ = true;
  dirty_ = true;
}

void Physics3D::removeCollider(Collider3D& c) {
  // Must come before the serial is cleared, since release() uses the serial to find the collider's
  // pairs in touching_. The collider must be registered: the search result below is dereferenced
  // unchecked.
  release(c);
  c.live_ = false;
  c.serial_ = 0;
  *std::find(colliders_.begin(), colliders_.end(), &c) = nullptr;
  compact_ = true;
}

void Physics3D::addBody(Rigidbody3D& rb) {
  rb.registered_ = true;
  bodies_.push_back(&rb);
  bodyActivationChanged(rb);
}

void Physics3D::bodyActivationChanged(Rigidbody3D& rb) {
  // The object's colliders become static or dynamic at the next sync.
  for (const auto& component : rb.gameObject().components())
    if (auto* c = dynamic_cast<Collider3D*>(component.get())) c->dirty_ = true;
  dirty_ = true;
}

void Physics3D::removeBody(Rigidbody3D& rb) {
  // Detaches the colliders while the body is still valid, so none keeps a pointer to it. Clearing
  // registered_ below then makes liveBodyOf() pass over it, even if the object still lists the
  // component.
  for (Collider3D* c : colliders_)
    if (c && c->rigidbody_ == &rb) release(*c);
  bodyActivationChanged(rb);
  rb.registered_ = false;
  *std::find(bodies_.begin(), bodies_.end(), &rb) = nullptr;
  compact_ = true;
}

Rigidbody3D* Physics3D::liveBodyOf(const Collider3D& c) const {
  for (Rigidbody3D* rb : c.gameObject().getComponents<Rigidbody3D>())
    if (rb->registered_ && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

// Undoes build() and may be called repeatedly. The order matters: velocities are read before the
// object is deleted, the object leaves the world before deletion, and the shape goes last because
// the object points to it.
void Physics3D::release(Collider3D& c) {
  if (c.object_) {
    if (Rigidbody3D* rb = c.rigidbody_; rb && rb->collider_ == &c) {
      // A body that comes back (object re-activated) goes on as it was going.
      rb->velocity_ = toVec(c.object_->getLinearVelocity());
      rb->angularVelocity_ = toVec(c.object_->getAngularVelocity());
      rb->collider_ = nullptr;
    }
    bullet_->world.removeRigidBody(c.object_);
    delete c.object_;
    c.object_ = nullptr;
    // Forgets the collider's pairs, so after a rebuild an overlap counts as a new contact.
    std::erase_if(touching_, [&](std::uint64_t key) {
      return std::uint32_t(key >> 32) == c.serial_ || std::uint32_t(key) == c.serial_;
    });
  }
  deleteShape(c.shape_);
  c.shape_ = nullptr;
  c.rigidbody_ = nullptr;
  c.dirty_ = true;
}

// --- sync ----------------------------------------------------------------------------------------

void Physics3D::syncTransforms() {
  // One stamp stands for changes to transforms as a whole. If it differs, all live colliders are
  // visited and each finds out for itself whether it moved.
  const std::uint64_t stamp = Transform::changeStamp();
  if (!dirty_ && stamp == syncedStamp_) return;
  // The loop below does not test for null, so removed entries must be gone first. Erasing keeps
  // the rest in creation order.
  if (compact_) {
    std::erase(colliders_, nullptr);
    std::erase(bodies_, nullptr);
    compact_ = false;
  }
  for (Collider3D* c : colliders_)
    if (c->live_) syncCollider(*c);
  dirty_ = false;
  syncedStamp_ = stamp;
}

void Physics3D::syncCollider(Collider3D& c) {
  const Transform& t = c.transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  Rigidbody3D* rb = liveBodyOf(c);
  // A second collider on a body's object stays static: one shape per body.
  if (rb && rb->collider_ && rb->collider_ != &c) rb = nullptr;
  // Shape, mass and the static or dynamic role are fixed when the object is built, so a change in
  // any of these inputs replaces the object instead of adjusting it.
  if (c.dirty_ || rb != c.rigidbody_ || scale != c.syncedScale_) {
    release(c);
    c.rigidbody_ = rb;
    build(c);
    return;
  }
  // writeBack() stores the matrix it produced in seenPose_, so a pose that came from the
  // simulation compares equal here and is not pushed back into Bullet.
  const Mat4 m = t.localToWorld();
  if (!c.object_ || m == c.seenPose_) return;
  // Moved by hand (or a tween): the body jumps there.
  const btTransform pose = poseOf(t);
  c.object_->setWorldTransform(pose);
  // Bullet keeps a separate pose for interpolation; setting both leaves no trace of the old place.
  c.object_->setInterpolationWorldTransform(pose);
  // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
  if (c.rigidbody_) c.object_->activate(true);
  // Ray tests search the broadphase boxes and can come before the next step, so the box has to
  // move now.
  bullet_->world.updateSingleAabb(c.object_);
  c.seenPose_ = m;
}

void Physics3D::build(Collider3D& c) {
  const Transform& t = c.transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  c.syncedScale_ = scale;
  c.dirty_ = false;
  const Vec3 pos = t.position();
  if (!finite(pos) || !finite(scale)) return;  // no place in the world until the object has one
  btCollisionShape* shape = c.makeShape(scale);
  if (!shape) return;
  // Bullet centres a shape on its body's origin. The one-child compound carries the offset, so the
  // body's origin stays at the transform's position and writeBack() needs no correction.
  if (c.center_ != Vec3(0, 0, 0)) {
    auto* compound = new btCompoundShape(false, 1);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(c.center_ * t.lossyScale())),
                            shape);
    shape = compound;
  }
  c.shape_ = shape;
  Rigidbody3D* rb = c.rigidbody_;
  // Mass 0 is how Bullet marks a static object, so a collider without a body needs no inertia
  // either.
  const float mass = rb ? rb->mass_ : 0;
  btVector3 inertia(0, 0, 0);
  if (rb) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = poseOf(t);
  info.m_friction = c.material_.friction;
  info.m_rollingFriction = c.material_.rollingFriction;
  info.m_spinningFriction = c.material_.rollingFriction;
  info.m_restitution = c.material_.restitution;
  c.object_ = new btRigidBody(info);
  c.object_->setUserPointer(&c);
  // Bullet still finds contacts for such an object but does not push anything apart, so
  // recordContacts() sees triggers too.
  if (c.trigger_)
    c.object_->setCollisionFlags(c.object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  bullet_->world.addRigidBody(c.object_);
  c.seenPose_ = t.localToWorld();
  // Restores the velocities release() saved, so a rebuild does not stop a moving body. The
  // settings go last because adding a body to the world makes Bullet assign it the world's
  // gravity.
  if (rb) {
    rb->collider_ = &c;
    c.object_->setLinearVelocity(toBt(rb->velocity_));
    c.object_->setAngularVelocity(toBt(rb->angularVelocity_));
    rb->applySettings();
  }
}

// --- step ----------------------------------------------------------------------------------------

void Physics3D::step(float dt) {
  syncTransforms();
  bullet_->step(dt);
  writeBack();
  recordContacts();
}

void Physics3D::writeBack() {
  for (Rigidbody3D* rb : bodies_) {
    if (!rb || !rb->collider_ || !rb->collider_->object_) continue;
    Collider3D& c = *rb->collider_;
    const btRigidBody& body = *c.object_;
    // A sleeping body has not moved, so its transform is left alone.
    if (!body.isActive()) continue;
    const btTransform& pose = body.getWorldTransform();
    Transform& t = c.transform();
    t.setPosition(toVec(pose.getOrigin()));
    t.setRotation(toQuat(pose.getRotation()));
    // Read back from the transform rather than taken from Bullet, so that the exact comparison in
    // syncCollider() is not upset by rounding.
    c.seenPose_ = t.localToWorld();
  }
  // Taken after the writes above, so they do not by themselves cause a full pass at the next sync.
  syncedStamp_ = Transform::changeStamp();
}

// Compares this step's pairs with those in touching_. Pairs found in both go on silently, new
// overlaps become events, and pairs missing from the new set have ended and may begin again later.
void Physics3D::recordContacts() {
  struct Began {
    std::uint32_t first, second;
    ContactBegan3D event;
  };
  std::vector<Began> began;
  std::unordered_set<std::uint64_t> now;
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet can keep a manifold with no points for objects that are merely near each other.
    if (m->getNumContacts() == 0) continue;
    Collider3D* a = colliderOf(m->getBody0());
    Collider3D* b = colliderOf(m->getBody1());
    const std::uint64_t key = pairKey(a->serial_, b->serial_);
    // Bullet keeps points a little apart as well: a pair begins when the shapes really overlap and
    // goes on while Bullet keeps any point, so a ball resting on the cloth begins touching once.
    if (touching_.count(key)) {
      now.insert(key);
      continue;
    }
    // Distance is negative when shapes overlap, so the smallest is the deepest: of 0.002, -0.001
    // and -0.004 the third is taken. If even that one is above 0, the pair is not recorded and is
    // tested afresh next step.
    int deepest = 0;
    for (int p = 1; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& point = m->getContactPoint(deepest);
    if (point.getDistance() > 0) continue;
    // Two colliders can share several manifolds; the first overlapping one reports the pair.
    if (!now.insert(key).second) continue;
    if (b->serial_ < a->serial_) std::swap(a, b);
    ContactBegan3D e;
    e.a = a;
    e.b = b;
    e.trigger = a->trigger_ || b->trigger_;
    // The midpoint is the same from both sides, so swapping a and b above does not affect it.
    const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
    e.point = toVec(at);
    e.velocityA = velocityAt(*a->object_, at);
    e.velocityB = velocityAt(*b->object_, at);
    began.push_back({a->serial_, b->serial_, std::move(e)});
  }
  touching_ = std::move(now);
  // Manifolds come in Bullet's internal order. Sorting by serials turns (2,5), (1,9), (2,3) into
  // (1,9), (2,3), (2,5).
  std::sort(began.begin(), began.end(), [](const Began& x, const Began& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  });
  for (Began& b : began) began_.push_back(std::move(b.event));
}

void Physics3D::deliverContacts() {
  // The queue is emptied before any behaviour runs, so events added meanwhile go into a fresh
  // list.
  contact_delivery::deliverBegun(
      std::exchange(began_, {}), [](Behaviour& b, const ContactBegan3D& e, bool ownIsA) {
        const Ref<Collider3D>& other = ownIsA ? e.b : e.a;
        if (e.trigger) return b.OnTriggerEnter(*other.get());
        Collision3D info;
        info.collider = other;
        info.gameObject = Ref<GameObject>(other->gameObject());
        info.point = e.point;
        // The other side's velocity as seen from the receiver: if A moves at (1,0,0) and B rests,
        // A's behaviours get (-1,0,0) and B's get (1,0,0).
        info.relativeVelocity = ownIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        b.OnCollisionEnter(info);
      });
}

// --- queries -------------------------------------------------------------------------------------

std::vector<RaycastHit3D> Physics3D::raycastAll(const Ray& ray, float distance, const LayerMask& mask) {
  if (!finite(ray.origin) || !finite(ray.direction) || std::isnan(distance)) return {};
  const float dirLength = glm::length(ray.direction);
  if (!(dirLength > 0)) return {};
  syncTransforms();
  // Bullet reports hits as fractions of the ray: a ray no longer than the world keeps them precise.
  btVector3 lo, hi;
  bullet_->world.getBroadphase()->getBroadphaseAabb(lo, hi);
  // Long enough to cross all boxes from the origin. With boxes spanning (0,0,0) to (3,0,4) and an
  // origin 10 above their centre, it is 5 + 10 + 1 = 16, so an unlimited ray is cast 16 long, not
  // 100000.
  const float reach =
      glm::length(toVec(hi) - toVec(lo)) + glm::length(ray.origin - toVec((lo + hi) * 0.5f)) + 1;
  // Negative distances, minus infinity included, become 0 and find nothing.
  float length = std::isinf(distance) && distance > 0 ? kUnlimitedRay : std::max(distance, 0.0f);
  if (std::isfinite(reach)) length = std::min(length, reach);
  if (length <= 0) return {};
  const Vec3 unit = ray.direction / dirLength;
  const btVector3 from = toBt(ray.origin), to = toBt(ray.origin + unit * length);
  btCollisionWorld::AllHitsRayResultCallback found(from, to);
  bullet_->world.rayTest(from, to, found);
  std::vector<RaycastHit3D> hits;
  for (int i = 0; i < found.m_collisionObjects.size(); ++i) {
    Collider3D* c = colliderOf(found.m_collisionObjects[i]);
    if (!c->isActiveAndEnabled() || !mask.includes(c->gameObject().layer) || c->contains(ray.origin))
      continue;
    const RaycastHit3D hit{c, toVec(found.m_hitPointWorld[i]), toVec(found.m_hitNormalWorld[i]),
                           found.m_hitFractions[i] * length};
    // Bullet may report one collider several times, for instance once per face; the nearest hit is
    // kept.
    auto same =
        std::find_if(hits.begin(), hits.end(), [&](const RaycastHit3D& h) { return h.collider == c; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.distance < same->distance)
      *same = hit;
  }
  // Distances within a tenth of a millimetre are a tie (two faces met at the same place differ in
  // float noise only); ties go by creation order.
  auto tenthsOfMillimetres = [](float d) { return std::llround(double(d) * 1e4); };
  // Comparing rounded whole numbers keeps the order consistent, which a "closer than" test would
  // not: 1.00001 and 1.00004 both become 10000 and tie, while 1.0002 becomes 10002.
  std::sort(hits.begin(), hits.end(), [&](const RaycastHit3D& a, const RaycastHit3D& b) {
    const long long da = tenthsOfMillimetres(a.distance), db = tenthsOfMillimetres(b.distance);
    if (da != db) return da < db;
    return a.collider->creationIndex() < b.collider->creationIndex();
  });
  return hits;
}

// Does the full search and takes the first hit; with none, the returned hit has a null collider
// and tests false.
RaycastHit3D Physics3D::raycast(const Ray& ray, float distance, const LayerMask& mask) {
  const std::vector<RaycastHit3D> hits = raycastAll(ray, distance, mask);
  return hits.empty() ? RaycastHit3D{} : hits.front();
}

}  // namespace platform
