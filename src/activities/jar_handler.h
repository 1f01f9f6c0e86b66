#pragma once
// JarHandler: on every coin (an Interactable with a kinematic Rigidbody2D, so that the coin in the
// finger meets the jar's mouth and the machines' coin slots, which are static). Carried down onto
// the jar's mouth the coin leaves the finger and hops into the first free slot of the jar; carried
// to a vending machine's coin slot it slides in, is gone, and that machine's goods may be taken.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

class JarHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(JarHandler)
 public:
  platform::Ref<platform::GameObject> coinBoxCollider;  // the jar's mouth, known by its name
  // The machines' coin slots, known by their names. A slot's machine has the holder of its goods
  // as child 0 and the coin entry as child 2.
  std::vector<platform::Ref<platform::GameObject>> vendingMachineCollider;
  platform::Ref<platform::GameObject> coinPoint;        // kept with the scene
  platform::Ref<platform::GameObject> objectIndicator;  // the hint, hidden once a coin is in
  platform::Ref<platform::GameObject> coinObject;       // the jar's coin slots
  platform::Ref<platform::GameObject> frontObject;      // kept with the scene
  platform::Ref<platform::GameObject> backObject;       // the jar's back: coins draw just above it
  platform::AudioClipRef coinSound;

  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

 private:
  void intoTheJar(platform::GameObject& mouth);
  void hopIntoASlot();
  void intoTheMachine(platform::GameObject& slot);
  void slideIn(platform::GameObject& machine);
};
