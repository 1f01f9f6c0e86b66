#pragma once
// 3D colliders: sphere and box shapes on an object, for the 3D world (Physics3D). A collider takes
// its object's world position and rotation; its size is scaled by the object's lossy scale (a
// sphere by the largest axis). It moves with a Rigidbody3D on its own object, else it is static.
// It exists in the physics world only while enabled on an active object; templates never get one.
// Configuration changes take effect at the next physics sync (every step and query).
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

class btCollisionShape;
class btRigidBody;

namespace platform {

class Physics3D;
class Rigidbody3D;

// Surface response, set per collider by the scene. Where two colliders meet, Bullet multiplies
// their frictions, rolling frictions and restitutions.
struct PhysicsMaterial3D {
  float friction = 0.6f;
  float restitution = 0;      // 0: no bounce, 1: no energy lost
  float rollingFriction = 0;  // slows a rolling sphere; 0: it rolls on
  friend bool operator==(const PhysicsMaterial3D&, const PhysicsMaterial3D&) = default;
};

class Collider3D : public Component {
 public:
  Collider3D() = default;
  // Copies configuration only; the copy gets its own place in the physics world.
  Collider3D(const Collider3D& other);
  ~Collider3D() override;

  // Centre of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  // Triggers report OnTriggerEnter and never push anything.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  const PhysicsMaterial3D& material() const { return material_; }
  // Frictions below 0 or restitution outside 0..1 are refused with a log line.
  void setMaterial(const PhysicsMaterial3D& material);

  Rigidbody3D* attachedRigidbody() const;
  // Creation order among all 3D colliders of the world; ties in query results go by it.
  std::uint32_t creationIndex() const { return serial_; }
  // Whether the world point lies inside the shape (surface included), as the world last saw it.
  bool contains(Vec3 point) const;

 protected:
  void onAttached() override;
  void onActivationChanged() override;
  void onDetached() override;
  void shapeChanged();
  void refuse(const char* what) const;
  // A Bullet shape of the collider at the given world scale (centre not applied).
  virtual btCollisionShape* makeShape(Vec3 scale) const = 0;

 private:
  friend class Physics3D;
  friend class Rigidbody3D;
  Vec3 center_{0, 0, 0};
  bool trigger_ = false;
  PhysicsMaterial3D material_;

  // Runtime state, kept by Physics3D and never copied.
  std::uint32_t serial_ = 0;  // 0: not registered (template objects)
  bool live_ = false;
  bool dirty_ = true;  // shape, material or attachment must be made again
  Rigidbody3D* rigidbody_ = nullptr;
  btRigidBody* object_ = nullptr;  // owned by Physics3D
  btCollisionShape* shape_ = nullptr;
  Vec3 syncedScale_{0, 0, 0};
  Mat4 seenPose_{0};  // object's world matrix when the world last matched it
};

class SphereCollider3D final : public Collider3D {
  PLATFORM_COMPONENT(SphereCollider3D)
 public:
  SphereCollider3D() = default;
  SphereCollider3D(const SphereCollider3D&) = default;
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  btCollisionShape* makeShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider3D final : public Collider3D {
  PLATFORM_COMPONENT(BoxCollider3D)
 public:
  BoxCollider3D() = default;
  BoxCollider3D(const BoxCollider3D&) = default;
  // Full edge lengths in local space.
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

 protected:
  btCollisionShape* makeShape(Vec3 scale) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace platform
