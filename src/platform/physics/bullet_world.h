#pragma once
// BulletWorld: a Bullet dynamics world set up the one way the engine runs it (engine internal: only
// engine .cpp files and the benchmark include this). Deterministic: one thread, the sequential
// impulse solver in a fixed order (no randomised constraint order), and one Bullet step of exactly
// the given time per call, so results depend only on the scene and the calls made.
#include <btBulletDynamicsCommon.h>

#include "platform/math.h"

namespace platform::bullet {

struct BulletWorld {
  BulletWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
    info.m_numIterations = 10;
  }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // One step of dt seconds (no sub-steps, no interpolation).
  void step(float dt) { world.stepSimulation(dt, 0, dt); }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 toVec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat toQuat(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace platform::bullet
