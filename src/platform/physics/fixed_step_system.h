#pragma once
// FixedStepSystem: a simulation the world advances in its fixed steps (the 2D and the 3D physics).
// In each fixed step, after every FixedUpdate, the world steps its systems in the order they were
// registered, each step followed by that system's contact delivery, so a contact handler never runs
// inside any system's step. A system is registered at most once and must be removed before it dies.
namespace platform {

class FixedStepSystem {
 public:
  virtual ~FixedStepSystem() = default;
  // Advances the simulation by dt seconds of game time; records contacts, calls no game code.
  virtual void step(float dt) = 0;
  // Hands the contacts recorded by the last step to the behaviours concerned.
  virtual void deliverContacts() = 0;
};

}  // namespace platform
