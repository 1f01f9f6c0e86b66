/*
 * Holds the settings of 3D colliders, checks them, and builds Bullet shapes from them at a given
 * scale. A refused value is logged and the old one stays; an accepted one marks both the collider
 * and the 3D world dirty so that the next sync picks it up. Attaching registers the collider
 * unless its object belongs to a template, and the later hooks act only on registered ones.
 */
#include "platform/physics/collider3d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics3d.h"
#include "platform/world.h"

namespace platform {
namespace {

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Collider3D::Collider3D(const Collider3D& o)
    : Component(o), center_(o.center_), trigger_(o.trigger_), material_(o.material_) {}

Collider3D::~Collider3D() = default;

void Collider3D::refuse(const char* what) const {
  log::error(std::string(typeName()) + " on '" + gameObject().path() + "': " + what +
             " is not usable; ignored");
}

void Collider3D::setCenter(Vec3 center) {
  if (!finite(center)) return refuse("centre");
  center_ = center;
  shapeChanged();
}

void Collider3D::setTrigger(bool trigger) {
  trigger_ = trigger;
  shapeChanged();
}

void Collider3D::setMaterial(const PhysicsMaterial3D& m) {
  // A NaN restitution fails both comparisons, so it needs no isfinite test of its own.
  const bool usable = m.friction >= 0 && std::isfinite(m.friction) && m.rollingFriction >= 0 &&
                      std::isfinite(m.rollingFriction) && m.restitution >= 0 && m.restitution <= 1;
  if (!usable) return refuse("physics material");
  material_ = m;
  shapeChanged();
}

void Collider3D::shapeChanged() {
  dirty_ = true;
  if (serial_) world().physics3d().dirty_ = true;
}

Rigidbody3D* Collider3D::attachedRigidbody() const {
  return rigidbody_;
}

bool Collider3D::contains(Vec3 point) const {
  const Transform& t = transform();
  // A sphere is tested in world space, because its radius follows the largest axis and it stays
  // round under uneven scale; the inverse transform would make it an ellipsoid.
  if (auto* sphere = dynamic_cast<const SphereCollider3D*>(this)) {
    const Vec3 s = glm::abs(t.lossyScale());
    const float r = sphere->radius() * std::max({s.x, s.y, s.z});
    const Vec3 c = t.transformPoint(center_);
    return glm::dot(point - c, point - c) <= r * r;
  }
  // For a box the point is taken into local space, where the faces line up with the axes and
  // rotation and scale are already undone. With size 2 the half extent is 1, so a local x of
  // exactly 1 is inside.
  const Vec3 local = t.inverseTransformPoint(point) - center_;
  const Vec3 half = glm::abs(static_cast<const BoxCollider3D*>(this)->size()) * 0.5f;
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

void Collider3D::onAttached() {
  if (!gameObject().isTemplate()) world().physics3d().addCollider(*this);
}

void Collider3D::onActivationChanged() {
  if (serial_) world().physics3d().colliderActivationChanged(*this);
}

void Collider3D::onDetached() {
  if (serial_) world().physics3d().removeCollider(*this);
}

void SphereCollider3D::setRadius(float radius) {
  // The negated comparison also refuses NaN, which "radius < 0" would let through.
  if (!(radius >= 0) || !std::isfinite(radius)) return refuse("radius");
  radius_ = radius;
  shapeChanged();
}

btCollisionShape* SphereCollider3D::makeShape(Vec3 scale) const {
  const float r = radius_ * std::max({scale.x, scale.y, scale.z});
  // A zero radius or scale is accepted as a setting but yields no shape, so callers must handle
  // null.
  return r > 0 ? new btSphereShape(r) : nullptr;
}

void BoxCollider3D::setSize(Vec3 size) {
  // Zero edges pass here, although makeShape() returns null for them.
  if (!finite(size) || size.x < 0 || size.y < 0 || size.z < 0) return refuse("size");
  size_ = size;
  shapeChanged();
}

btCollisionShape* BoxCollider3D::makeShape(Vec3 scale) const {
  const Vec3 half = size_ * scale * 0.5f;
  if (!(half.x > 0 && half.y > 0 && half.z > 0)) return nullptr;
  // Bullet takes half extents, hence the 0.5 above: size 2 at scale 3 gives 3.
  return new btBoxShape(bullet::toBt(half));
}

}  // namespace platform
