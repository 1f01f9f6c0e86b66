#pragma once
// Rigidbody2D: makes its object (and the colliders on it and below it) a body of the 2D physics
// world. After each step a dynamic or kinematic body writes its pose back into its object (world
// x and y, z kept; rotation turned about z); moving the object by hand teleports the body. The body
// exists while the component is enabled and its object active in the hierarchy; settings made
// without a body are kept and applied when it appears. Angles are degrees, like the transforms.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/shape2d.h"

class b2Body;
class b2World;

namespace platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
  PLATFORM_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D() = default;
  // Copies configuration (type, mass, damping, flags); the copy starts at rest.
  Rigidbody2D(const Rigidbody2D& other);

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // Mass of a dynamic body, 1 by default whatever the size of its colliders; the colliders only
  // place the centre of mass and shape the rotational inertia.
  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear and angular damping (drag 0 and angular drag 0.05 by default).
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  // A body that is not simulated takes part in nothing: no motion, contacts or queries.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);
  // Continuous collision for a fast dynamic body (a bolt): it meets what it would pass through
  // within one step, solid colliders (Box2D's bullets) and triggers (a sweep of its own) alike.
  bool continuous() const { return continuous_; }
  void setContinuous(bool continuous);

  // Force in newtons (over the coming step) or impulse (at once), at the centre of mass; dynamic only.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Torque in newton metres, or an angular impulse.
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // World position of the body (its object's, while there is no body).
  Vec2 position() const;

 protected:
  void onAttached() override;
  void onActivationChanged() override;
  void onDetached() override;

 private:
  friend class Physics2D;
  b2Body* makeBody(b2World& world, const Pose2D& pose);
  // Box2D resets the mass whenever fixtures or flags change: give the body mass_ again, with
  // centre and inertia from its solid colliders.
  void applyMass();
  void refuse(const char* what) const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_{0, 0};
  float angularVelocity_ = 0;  // degrees per second
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  bool continuous_ = false;

  // Runtime state, kept by Physics2D and never copied.
  bool registered_ = false;
  bool pending_ = false;  // in Physics2D's list of bodies to sync
  b2Body* body_ = nullptr;
  Pose2D seenPose_;   // the object's pose when the body last matched it (teleports start from it)
  Pose2D bodyPose_;   // the body's own pose at that moment (its angle is not wrapped)
  Pose2D stepStart_;  // the body's pose before the current step (continuous sweeps)
};

}  // namespace platform
