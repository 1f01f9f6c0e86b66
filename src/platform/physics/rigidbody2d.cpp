/*
 * Holds a 2D body's settings and passes them on to a Box2D body whenever one exists. Most setters
 * check the value, store it and forward it to body_ if that is set; makeBody later builds a new
 * body from the same stored fields, so both routes must cover each setting. Type, rotation lock
 * and mass changes end in applyMass, since Box2D works out mass data of its own. The attach,
 * activation and detach hooks leave the body's lifetime to Physics2D.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics2d.h"
#include "platform/world.h"

namespace platform {
namespace {

constexpr float kRadiansPerDegree = b2_pi / 180;

// Static leaves the switch to share the final return, so a value outside the enum also becomes a
// static body.
b2BodyType box2dType(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// velocity_, angularVelocity_ and the runtime fields keep their default values, so two components
// never share one b2Body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      type_(o.type_),
      gravityScale_(o.gravityScale_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      freezeRotation_(o.freezeRotation_),
      simulated_(o.simulated_),
      continuous_(o.continuous_) {}

// Callers return straight after this, so the previous value stays in force.
void Rigidbody2D::refuse(const char* what) const {
  log::error("Rigidbody2D on '" + gameObject().path() + "': " + what + " is not a usable number; ignored");
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(box2dType(type));
  applyMass();
}

Vec2 Rigidbody2D::velocity() const {
  // The solver changes the body's velocity during steps, so velocity_ answers only while there is
  // no body.
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!finite(v)) return refuse("velocity");
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return refuse("angular velocity");
  angularVelocity_ = degreesPerSecond;
  // Box2D turns in radians: 90 degrees per second is stored as 90 and handed over as about 1.571.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!std::isfinite(scale)) return refuse("gravity scale");
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // too.
  if (!(mass > 0) || !std::isfinite(mass)) return refuse("mass");
  mass_ = mass;
  applyMass();
}

void Rigidbody2D::setDrag(float drag) {
  if (!(drag >= 0) || !std::isfinite(drag)) return refuse("drag");
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  if (!(drag >= 0) || !std::isfinite(drag)) return refuse("angular drag");
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  applyMass();
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::setContinuous(bool continuous) {
  continuous_ = continuous;
  if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  if (!finite(force)) return refuse("force");
  // Unlike the settings, a force is not kept for later: without a body it is dropped.
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque)) return refuse("torque");
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::sleep() {
  // Box2D also clears the body's velocities, force and torque when it is put to sleep.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const {
  return body_ && !body_->IsAwake();
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return Vec2(transform().position());
  world().physics2d().syncTransforms();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

b2Body* Rigidbody2D::makeBody(b2World& world, const Pose2D& pose) {
  b2BodyDef def;
  def.type = box2dType(type_);
  def.position.Set(pose.position.x, pose.position.y);
  // The pose angle is already in radians, unlike angularVelocity_, which is converted below.
  def.angle = pose.angle;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_ * kRadiansPerDegree;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.enabled = simulated_;
  def.bullet = continuous_;
  // Leads from a Box2D body back to its component, so the body must not outlive this object.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world.CreateBody(&def);
  seenPose_ = bodyPose_ = pose;
  // The new body has no fixtures yet, so this sets mass_ at the origin without inertia; applyMass
  // has to run again once fixtures are attached.
  applyMass();
  return body_;
}

void Rigidbody2D::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Fixtures carry no density (Box2D's own mass pass can abort on far, tiny shapes), so the mass
  // is computed here from unit-density shapes and scaled to mass_.
  float total = 0, inertia = 0;
  b2Vec2 center(0, 0);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    // With density 1 the mass equals the area, and md.I is taken about the body's origin, not the
    // shape's centre.
    f->GetShape()->ComputeMass(&md, 1);
    total += md.mass;
    center += md.mass * md.center;
    inertia += md.I;
  }
  b2MassData data;
  data.mass = mass_;
  data.center.SetZero();
  data.I = 0;
  // Without solid area the centre stays at the origin and the inertia at zero, so the body has its
  // mass but torques do not turn it.
  if (total > 0) {
    center *= 1 / total;
    const float c2 = b2Dot(center, center);
    // Moves the inertia to the centre of mass, then scales it. A 1x1 box centred at (1, 0) with
    // mass_ 2 has total 1, inertia 1.1667 and c2 1, so central is 0.3333 and data.I becomes
    // 2.3333; Box2D takes off 2 * 1 and is left with 0.3333.
    const float central = (inertia - total * c2) * (mass_ / total);
    data.center = center;
    // Box2D subtracts the offset term again; keep clear of float noise or leave rotation inertia out.
    if (central > 1e-5f * mass_ * (1 + c2)) data.I = central + mass_ * c2;
  }
  body_->SetMassData(&data);
}

void Rigidbody2D::onAttached() {
  // Templates are not added to the world, and the registered_ checks below make the other hooks
  // skip whatever was not added.
  if (!gameObject().isTemplate()) world().physics2d().addBody(*this);
}

void Rigidbody2D::onActivationChanged() {
  if (registered_) world().physics2d().bodyActivationChanged(*this);
}

void Rigidbody2D::onDetached() {
  if (registered_) world().physics2d().removeBody(*this);
}

}  // namespace platform
