#pragma once
// Physics3D: the world's 3D physics on Bullet (the billiards table). Owns the Bullet world, keeps
// it in step with the 3D colliders and bodies of the scene, answers ray queries and hands contacts
// to behaviours. Game code sees only this header and the components; Bullet stays in the .cpp files.
//
// Units and axes: metres, kilograms, seconds; y is up (gravity (0, -9.81, 0)), a table lies in the
// x-z plane. Steps are the world's fixed steps (0.02 s), one Bullet step each, on one thread,
// with the solver's order fixed: the same scene and the same shots give the same poses on every
// build.
// Sync: syncTransforms() runs before every step and every query.
// Rays: nearest first, ties (within 0.1 mm) in collider creation order, one hit per collider; triggers
// included; a collider that contains the ray's origin is not hit (a ray from inside a ball finds what lies
// beyond it); disabled colliders and inactive objects never appear.
// Contacts: a pair begins when its shapes first overlap after a step. Begun pairs of a step are
// delivered after it, ordered by the earlier created collider, then the later (creation order),
// through the shared delivery policy (physics/contact_delivery.h):
//   - at least one trigger: OnTriggerEnter to both sides;
//   - two solid colliders, at least one on a Rigidbody3D: OnCollisionEnter to both sides.
// Static colliders never meet each other.
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/fixed_step_system.h"
#include "platform/physics/layer_mask.h"

class btDiscreteDynamicsWorld;

namespace platform::bullet {
struct BulletWorld;
}

namespace platform {

class World;
class Collider3D;
class Rigidbody3D;

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

struct ContactBegan3D {
  Ref<Collider3D> a;  // the earlier created of the two
  Ref<Collider3D> b;
  bool trigger = false;
  Vec3 point{0, 0, 0};  // deepest contact point
  Vec3 velocityA{0, 0, 0};
  Vec3 velocityB{0, 0, 0};
};

class Physics3D final : public FixedStepSystem {
 public:
  // "Unlimited" rays are cast this far.
  static constexpr float kUnlimitedRay = 100000.0f;

  explicit Physics3D(World& world);
  ~Physics3D() override;
  Physics3D(const Physics3D&) = delete;
  Physics3D& operator=(const Physics3D&) = delete;

  // --- frame (called by World) ------------------------------------------------------------------
  void step(float dt) override;
  void deliverContacts() override;
  void syncTransforms();

  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  // --- queries ----------------------------------------------------------------------------------
  // direction need not be unit length; a zero or non-finite one finds nothing.
  std::vector<RaycastHit3D> raycastAll(const Ray& ray,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       const LayerMask& mask = {});
  RaycastHit3D raycast(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                       const LayerMask& mask = {});

  // The raw Bullet world, for benchmarks that compare against hand-written Bullet code only.
  btDiscreteDynamicsWorld& bulletWorld();

 private:
  friend class Collider3D;
  friend class Rigidbody3D;

  void addCollider(Collider3D& c);
  void colliderActivationChanged(Collider3D& c);
  void removeCollider(Collider3D& c);
  void addBody(Rigidbody3D& rb);
  void bodyActivationChanged(Rigidbody3D& rb);
  void removeBody(Rigidbody3D& rb);

  void release(Collider3D& c);
  void build(Collider3D& c);
  void syncCollider(Collider3D& c);
  Rigidbody3D* liveBodyOf(const Collider3D& c) const;
  void writeBack();
  void recordContacts();

  World& world_;
  std::unique_ptr<bullet::BulletWorld> bullet_;
  std::vector<Collider3D*> colliders_;  // creation order; removed entries nulled, compacted at sync
  std::vector<Rigidbody3D*> bodies_;
  bool compact_ = false;
  bool dirty_ = true;
  std::uint64_t syncedStamp_ = ~std::uint64_t{0};
  std::uint32_t nextSerial_ = 1;
  std::unordered_set<std::uint64_t> touching_;  // pairs overlapping after the last step
  std::vector<ContactBegan3D> began_;
};

}  // namespace platform
