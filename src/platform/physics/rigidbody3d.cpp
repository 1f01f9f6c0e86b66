/*
 * Holds a 3D body's settings and applies them to the Bullet body owned by the collider on the same
 * object. The body is looked up through collider_ on each use, and without one the values simply
 * wait in the fields. Mass, damping, sleep and gravity go over together in applySettings, while
 * velocities are sent by their own setters. Forces, torques, sleep and position call
 * syncTransforms before they look the body up, and that order must stay.
 */
#include "platform/physics/rigidbody3d.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/physics3d.h"
#include "platform/world.h"

namespace platform {
namespace {

using bullet::toBt;
using bullet::toVec;

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// NaN fails both comparisons, so callers need no separate finite check.
bool fraction(float v) {
  return v >= 0 && v <= 1;
}

}  // namespace

Rigidbody3D::Rigidbody3D(const Rigidbody3D& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      sleepThreshold_(o.sleepThreshold_) {}

void Rigidbody3D::refuse(const char* what) const {
  log::error("Rigidbody3D on '" + gameObject().path() + "': " + what + " is not usable; ignored");
}

btRigidBody* Rigidbody3D::body() const {
  return collider_ ? collider_->object_ : nullptr;
}

// Sends all settings again whichever one changed, so it can be repeated freely; it leaves
// velocities alone.
void Rigidbody3D::applySettings() {
  btRigidBody* b = body();
  if (!b) return;
  btVector3 inertia(0, 0, 0);
  // The inertia depends on both shape and mass, so it is worked out afresh here.
  b->getCollisionShape()->calculateLocalInertia(mass_, inertia);
  b->setMassProps(mass_, inertia);
  // setMassProps only sets the inertia along the body's own axes; this turns it into world axes
  // for the current rotation.
  b->updateInertiaTensor();
  // Bullet scales velocity by (1 - damping) to the power of the time step, so a drag of 0.75
  // leaves a quarter of the speed after one second if nothing else acts.
  b->setDamping(drag_, angularDrag_);
  b->setSleepingThresholds(sleepThreshold_, sleepThreshold_);
  if (useGravity_) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force with the body's current mass, so it comes after
    // setMassProps.
    b->setGravity(world().physics3d().bulletWorld().getGravity());
  } else {
    // The flag stops the world from assigning its gravity to the body later; the zero vector below
    // removes what was already assigned. Both are needed.
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
}

void Rigidbody3D::setMass(float mass) {
  if (!(mass > 0) || !std::isfinite(mass)) return refuse("mass");
  mass_ = mass;
  applySettings();
}

void Rigidbody3D::setDrag(float drag) {
  if (!fraction(drag)) return refuse("drag");
  drag_ = drag;
  applySettings();
}

void Rigidbody3D::setAngularDrag(float drag) {
  if (!fraction(drag)) return refuse("angular drag");
  angularDrag_ = drag;
  applySettings();
}

void Rigidbody3D::setUseGravity(bool use) {
  useGravity_ = use;
  applySettings();
}

void Rigidbody3D::setSleepThreshold(float speed) {
  if (!(speed >= 0) || !std::isfinite(speed)) return refuse("sleep threshold");
  sleepThreshold_ = speed;
  applySettings();
}

Vec3 Rigidbody3D::velocity() const {
  const btRigidBody* b = body();
  return b ? toVec(b->getLinearVelocity()) : velocity_;
}

void Rigidbody3D::setVelocity(Vec3 v) {
  if (!finite(v)) return refuse("velocity");
  velocity_ = v;
  if (btRigidBody* b = body()) {
    b->setLinearVelocity(toBt(v));
    // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
    b->activate(true);
  }
}

Vec3 Rigidbody3D::angularVelocity() const {
  const btRigidBody* b = body();
  return b ? toVec(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody3D::setAngularVelocity(Vec3 v) {
  if (!finite(v)) return refuse("angular velocity");
  angularVelocity_ = v;
  if (btRigidBody* b = body()) {
    b->setAngularVelocity(toBt(v));
    b->activate(true);
  }
}

void Rigidbody3D::addForce(Vec3 force, ForceMode3D mode) {
  if (!finite(force)) return refuse("force");
  world().physics3d().syncTransforms();
  btRigidBody* b = body();
  // A force or impulse given while there is no body is lost, not stored.
  if (!b) return;
  b->activate(true);
  if (mode == ForceMode3D::Impulse)
    b->applyCentralImpulse(toBt(force));
  else
    b->applyCentralForce(toBt(force));
}

void Rigidbody3D::addTorque(Vec3 torque, ForceMode3D mode) {
  if (!finite(torque)) return refuse("torque");
  world().physics3d().syncTransforms();
  btRigidBody* b = body();
  if (!b) return;
  b->activate(true);
  if (mode == ForceMode3D::Impulse)
    b->applyTorqueImpulse(toBt(torque));
  else
    b->applyTorque(toBt(torque));
}

void Rigidbody3D::sleep() {
  world().physics3d().syncTransforms();
  // The stored values are cleared even without a body, so velocity() then reads zero as well.
  velocity_ = angularVelocity_ = Vec3(0, 0, 0);
  btRigidBody* b = body();
  if (!b) return;
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // Forces gathered for the coming step would otherwise still be waiting when the body wakes.
  b->clearForces();
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody3D::wakeUp() {
  if (btRigidBody* b = body()) b->activate(true);
}

bool Rigidbody3D::isSleeping() const {
  const btRigidBody* b = body();
  // With no body the answer is false, not true.
  return b && !b->isActive();
}

Vec3 Rigidbody3D::position() const {
  world().physics3d().syncTransforms();
  const btRigidBody* b = body();
  return b ? toVec(b->getWorldTransform().getOrigin()) : transform().position();
}

void Rigidbody3D::onAttached() {
  if (!gameObject().isTemplate()) world().physics3d().addBody(*this);
}

void Rigidbody3D::onActivationChanged() {
  // registered_ is false for a template, which onAttached never adds.
  if (registered_) world().physics3d().bodyActivationChanged(*this);
}

void Rigidbody3D::onDetached() {
  if (registered_) world().physics3d().removeBody(*this);
}

}  // namespace platform
