#pragma once
// The 3D colliders of a world copied by hand into a raw Bullet world set up the engine's way, for the
// benchmarks that hold the engine's stepping against bare Bullet. Triggers take part in collision
// detection only, as in the engine.
#include <memory>
#include <vector>

#include "platform/physics/bullet_world.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/world.h"

namespace bench_support {
using namespace platform;

struct RawTable {
  bullet::BulletWorld bullet;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btRigidBody* cue = nullptr;

  explicit RawTable(World& source) {
    for (Collider3D* c : source.findObjectsOfType<Collider3D>()) {
      const Transform& t = c->transform();
      if (auto* s = dynamic_cast<SphereCollider3D*>(c))
        shapes.push_back(std::make_unique<btSphereShape>(s->radius()));
      else
        shapes.push_back(
            std::make_unique<btBoxShape>(bullet::toBt(static_cast<BoxCollider3D*>(c)->size() * 0.5f)));
      Rigidbody3D* rb = c->gameObject().getComponent<Rigidbody3D>();
      const float mass = rb ? rb->mass() : 0;
      btVector3 inertia(0, 0, 0);
      if (rb) shapes.back()->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
      info.m_startWorldTransform = btTransform(bullet::toBt(t.rotation()), bullet::toBt(t.position()));
      info.m_friction = c->material().friction;
      info.m_rollingFriction = info.m_spinningFriction = c->material().rollingFriction;
      info.m_restitution = c->material().restitution;
      bodies.push_back(std::make_unique<btRigidBody>(info));
      if (rb) {
        bodies.back()->setDamping(rb->drag(), rb->angularDrag());
        bodies.back()->setSleepingThresholds(rb->sleepThreshold(), rb->sleepThreshold());
      }
      if (c->isTrigger())
        bodies.back()->setCollisionFlags(bodies.back()->getCollisionFlags() |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
      bullet.world.addRigidBody(bodies.back().get());
      if (c->gameObject().name == "ball") cue = bodies.back().get();
    }
  }
  ~RawTable() {
    for (auto& b : bodies) bullet.world.removeRigidBody(b.get());
  }
};

}  // namespace bench_support
