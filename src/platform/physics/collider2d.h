#pragma once
// 2D colliders: box, circle and polygon shapes on an object. A collider takes its object's world
// transform (position, rotation, scale, mirroring) and rides on the nearest Rigidbody2D of its object
// or its ancestors, or, without one, on a static body of its own. It exists in the physics world
// only while it is enabled and its object is active in the hierarchy; objects of templates never
// get one. Configuration changes take effect at the next physics sync (every step and query).
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/shape2d.h"
#include "platform/sprite.h"

class b2Body;
class b2Fixture;

namespace platform {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  // Copies configuration only; the copy gets its own place in the physics world.
  Collider2D(const Collider2D& other);

  // Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  // Triggers report OnTriggerEnter2D and never push anything.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);

  // World axis-aligned box of the shape (z: the object's depth, no thickness); empty (all zero)
  // while the collider is not in the physics world, as for a disabled collider.
  Bounds bounds() const;
  // The body this collider moves with, or nullptr when it is static on its own.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies in the shape (edges included).
  bool overlapPoint(Vec2 point) const;

  // Creation order among all colliders of the world; ties in query results go by it.
  std::uint32_t creationIndex() const { return serial_; }

  // The shape in the frame given by `toFrame` (maps the object's local space there).
  virtual Shape2D shapeIn(const Affine2& toFrame) const = 0;

 protected:
  void onAttached() override;
  void onActivationChanged() override;
  void onDetached() override;
  // Subclasses call this when their shape settings change.
  void shapeChanged();

 private:
  friend class Physics2D;
  Vec2 offset_{0, 0};
  bool trigger_ = false;

  // Runtime state, kept by Physics2D and never copied.
  std::uint32_t serial_ = 0;  // 0: not registered (template objects)
  bool live_ = false;         // registered, enabled and active in the hierarchy
  bool shapeDirty_ = true;
  bool resolveDirty_ = true;          // which body to ride on must be found again
  bool pending_ = false;              // in Physics2D's list of colliders to sync
  Rigidbody2D* rigidbody_ = nullptr;  // cleared by Physics2D before that component goes
  b2Body* body_ = nullptr;            // the rigidbody's body, or a static one owned here
  std::vector<b2Fixture*> fixtures_;  // one per convex piece
  Affine2 shapeFrame_{0};             // local space to body space when the fixtures were made
  Affine2 syncedWorld_{0};            // local space to world at the last sync, and the body's pose then
  Pose2D syncedBodyPose_;
};

class BoxCollider2D final : public Collider2D {
  PLATFORM_COMPONENT(BoxCollider2D)
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& other) = default;

  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  Shape2D shapeIn(const Affine2& toFrame) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
  PLATFORM_COMPONENT(CircleCollider2D)
 public:
  CircleCollider2D() = default;
  CircleCollider2D(const CircleCollider2D& other) = default;

  float radius() const { return radius_; }
  void setRadius(float radius);

  // Under non-uniform scale the circle stays round, scaled by the larger axis.
  Shape2D shapeIn(const Affine2& toFrame) const override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider2D final : public Collider2D {
  PLATFORM_COMPONENT(PolygonCollider2D)
 public:
  PolygonCollider2D() = default;
  PolygonCollider2D(const PolygonCollider2D& other) = default;

  // The outline in local space (relative to the offset), either winding; concave outlines are
  // split into triangles. An outline that is not a simple polygon is logged and gives no shape.
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

  Shape2D shapeIn(const Affine2& toFrame) const override;

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;  // convex pieces of the outline, local space
};

}  // namespace platform
