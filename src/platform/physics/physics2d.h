#pragma once
// Physics2D: the world's 2D physics on Box2D. Owns the Box2D world, keeps it in step with the
// colliders and bodies of the scene, answers queries and hands contacts to behaviours.
//
// Units: world units (one Box2D metre), seconds, degrees for angles the game sees.
// Sync: colliders and bodies follow the transforms; syncTransforms() runs before every step and
// every query. Transforms report their changes (Transform::changed), so it visits only the
// colliders and bodies of moved subtrees and those whose settings changed, and does nothing when
// nothing did; a body coming or going makes every collider look for its body again.
// Queries: results are valid for the current frame only. Triggers are included; disabled
// colliders, inactive objects and templates never appear. Overlap results come in collider
// creation order; ray hits nearest first (ties in creation order), one hit per collider, a
// collider that contains the ray's origin at distance 0. Shape tests are exact (no contact skin).
// Contacts: collected during the step, delivered by deliverContacts() after it, to every
// behaviour of both objects; see docs/architecture.md for which pairs report what.
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/fixed_step_system.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/shape2d.h"

class b2World;
class b2Shape;
class b2Body;
class b2ContactFilter;

namespace platform {

class World;
class Collider2D;
class Rigidbody2D;
class ContactTracker2D;
class MovedTransforms;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};  // surface normal; against the ray for a collider containing the origin
  float distance = 0;
  float fraction = 0;  // distance over the ray's length (an unlimited ray is kUnlimitedRay long)
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final : public FixedStepSystem {
 public:
  // "Unlimited" rays are cast this far.
  static constexpr float kUnlimitedRay = 100000.0f;

  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // --- frame (called by World) ------------------------------------------------------------------
  void step(float dt) override;
  void deliverContacts() override;

  // Brings Box2D up to date with the scene (queries and steps call it themselves).
  void syncTransforms();
  // Engine internal: a transform's local values or parent changed (once per transform between syncs).
  void transformChanged(Transform& t);

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);

  // --- layer collision table: scene configuration, reset to "every layer meets every layer" when
  // a scene loads. Colliders of two layers (GameObject::layer) that do not meet neither push each
  // other nor report contacts; queries ignore the table (they take a LayerMask). An object's layer
  // is read when its box first overlaps another's; the table itself applies at once, also to pairs
  // already touching (they part without a report, and begin again when allowed again).
  void ignoreLayerCollision(const std::string& a, const std::string& b, bool ignore = true);
  bool layersCollide(const std::string& a, const std::string& b) const;
  void resetLayerCollisions();

  // --- queries ----------------------------------------------------------------------------------
  std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, const LayerMask& mask = {});
  // angleDegrees turns the box about its centre.
  std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0,
                                         const LayerMask& mask = {});
  std::vector<Collider2D*> overlapPointAll(Vec2 point, const LayerMask& mask = {});
  // The first (earliest created) collider containing the point, or nullptr.
  Collider2D* overlapPoint(Vec2 point, const LayerMask& mask = {});
  // direction need not be unit length; a zero direction finds only colliders containing the origin.
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       const LayerMask& mask = {});
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       const LayerMask& mask = {});

  // The raw Box2D world, for benchmarks that compare against hand-written Box2D code only.
  b2World& box2dWorld() { return *b2_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void addCollider(Collider2D& c);
  void colliderActivationChanged(Collider2D& c);
  void removeCollider(Collider2D& c);
  void colliderChanged(Collider2D& c) { markPending(c); }
  void addBody(Rigidbody2D& rb);
  void bodyActivationChanged(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);

  void markPending(Collider2D& c);
  void markPending(Rigidbody2D& rb);
  void collectMoved();
  void createBody(Rigidbody2D& rb);
  void destroyBody(Rigidbody2D& rb);
  void syncBodyPose(Rigidbody2D& rb);
  void syncCollider(Collider2D& c);
  void buildFixtures(Collider2D& c, const Affine2& frame);
  void destroyFixtures(Collider2D& c);
  void releaseCollider(Collider2D& c);
  Rigidbody2D* nearestLiveBody(const Collider2D& c) const;
  void wakeBodiesTouching(b2Body& body);
  void writeBack();
  void trackUnsimulatedContacts();
  // Each body's pose before the step; true when a continuous body is among them.
  bool rememberStepStarts();
  // Triggers a continuous body passed through within the step begin as contacts.
  void sweepContinuousBodies();
  void refilterAll();

  std::vector<Collider2D*> overlapShape(const b2Shape& shape, const LayerMask& mask);

  std::unique_ptr<b2World> b2_;
  std::unique_ptr<ContactTracker2D> contacts_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::set<std::pair<std::string, std::string>> ignoredLayers_;  // each pair in name order
  // Registration order is creation order; removed entries are nulled and compacted at the next sync.
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  bool compact_ = false;
  std::uint32_t nextSerial_ = 1;
  // What the next sync visits: transforms changed since the last one (weak, they may die first),
  // and the colliders and bodies found under them or changed themselves.
  std::unique_ptr<MovedTransforms> moved_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Rigidbody2D*> pendingBodies_;
  bool dirty_ = true;              // visit every collider and body
  bool attachmentsDirty_ = false;  // a body came or went: every collider looks for its body again
};

}  // namespace platform
