/*
 * Sends copies of car templates along a road, one at a time. Start drops the templates that
 * carProblem rejects and raises instantiateCar only if the path has an end. Update spends that
 * flag on a new car, and a routine raises it again after a random pause on the scenery clock. The
 * same Update spins the tyres and drifts the cars in the list, from which DestroyCloudsScript
 * takes them on arrival.
 */
#include "activities/car_spawner_script.h"

#include <string>

#include "activities/scenery_stream.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "platform/audio_source.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform.h"

using platform::GameObject;

namespace {

template <class F>
void forEachTyre(const GameObject& car, F&& f) {
  for (platform::Transform* child : car.transform().children())
    if (child->gameObject().tag == tags::tyre) f(child->gameObject());
}

std::string carProblem(const GameObject& car) {
  if (!car.getComponent<platform::AudioSource>())
    return "'" + car.name + "' has no audio source for its engine";
  int tyres = 0;
  std::string wrong;
  // The count runs over all tyres but only the first faulty one is named, so a car with no tyres
  // and a car with a bad tyre get different messages.
  forEachTyre(car, [&](const GameObject& tyre) {
    ++tyres;
    if (wrong.empty() && !tyre.getComponent<platform::Rigidbody2D>())
      wrong = "'" + car.name + "' has a tyre '" + tyre.name + "' without a 2D rigid body";
  });
  if (tyres == 0) return "'" + car.name + "' has no child tagged \"tyre\"";
  return wrong;
}

}  // namespace

void CarSpawnerScript::Start() {
  const std::string owner = "CarSpawnerScript on '" + gameObject().name + "'";
  scenery::keepTemplates(carsToInstantiate, "carsToInstantiate", tags::car, owner, carProblem);
  instantiateCar = scenery::hasEnd(box, owner);
}

void CarSpawnerScript::Update() {
  const SceneryClock::Tick now = clock.tick(world());
  if (now.frozen && !now.changed) return;  // the frame the room freezes still stops the tyres
  if (!now.frozen && instantiateCar && !carsToInstantiate.empty()) {
    instantiateCar = false;
    GameObject& made = scenery::spawnCopy(world(), carsToInstantiate, minY, maxY);
    startEngine(made);
    car.emplace_back(made);
    startRoutine(raiseAfter(clock, scenery::nextPause(world(), minDelay, maxDelay), instantiateCar));
  }
  const float spin = now.frozen ? 0 : tyreSpeed;
  for (const auto& ref : car)
    if (const GameObject* c = ref.get())
      forEachTyre(*c, [&](GameObject& tyre) {
        // Used without a null check: a spawned car copies a template that carProblem passed, and
        // there each tyre has a body.
        tyre.getComponent<platform::Rigidbody2D>()->setAngularVelocity(spin);
      });
  scenery::drift(car, box, speed * now.delta);
}

void CarSpawnerScript::startEngine(GameObject& made) {
  // The audio source is certain to exist for the same reason.
  auto& engine = *made.getComponent<platform::AudioSource>();
  engine.setVolume(GameManager::soundState ? 1.0f : 0.0f);
  engine.play();
}
