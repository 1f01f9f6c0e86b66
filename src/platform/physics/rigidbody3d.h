#pragma once
// Rigidbody3D: makes the collider on its object a dynamic body of the 3D world (Physics3D). After
// each step the body writes its pose (position and rotation) back into its object; moving the
// object by hand teleports the body. Settings made while there is no body in the world (no
// collider, inactive object) are kept and applied when it appears. Units: metres, kilograms,
// seconds; angular values in radians per second.
#include "platform/component.h"
#include "platform/math.h"

class btRigidBody;

namespace platform {

enum class ForceMode3D { Force, Impulse };

class Collider3D;

class Rigidbody3D final : public Component {
  PLATFORM_COMPONENT(Rigidbody3D)
 public:
  Rigidbody3D() = default;
  // Copies configuration; the copy starts at rest.
  Rigidbody3D(const Rigidbody3D& other);

  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear and angular damping, 0..1 of the velocity lost per second (0 and 0.05 by default).
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  // Below this speed (m/s, and rad/s turning) for two seconds a body falls asleep.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float speed);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);

  // A force (newtons, over the coming step only) or an impulse (at once), at the centre of mass.
  // Either wakes the body.
  void addForce(Vec3 force, ForceMode3D mode = ForceMode3D::Force);
  void addTorque(Vec3 torque, ForceMode3D mode = ForceMode3D::Force);

  // A sleeping body stands still (its velocities are cleared) until a force, an impulse, a set
  // velocity, a teleport or a moving body touching it wakes it.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // World position of the body (its object's while there is no body).
  Vec3 position() const;

 protected:
  void onAttached() override;
  void onActivationChanged() override;
  void onDetached() override;

 private:
  friend class Physics3D;
  void refuse(const char* what) const;
  // The body in the world, or nullptr.
  btRigidBody* body() const;
  void applySettings();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  float sleepThreshold_ = 0.05f;
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};

  // Runtime state, kept by Physics3D and never copied.
  bool registered_ = false;
  Collider3D* collider_ = nullptr;  // the collider whose Bullet object is this body
};

}  // namespace platform
