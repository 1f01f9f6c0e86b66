/*
 * Turns the name of the sowing bag into a child index and grows that flower to full scale, then
 * plays the sparkle on it. ShowFlower does the checking, and the grow routine does the part that
 * takes time. It does not test isSeedIn or isWaterIn itself.
 */
#include "activities/plant_pot.h"

#include "activities/awake_wait.h"
#include "activities/carried_thing.h"
#include "platform/log.h"
#include "platform/transform_tweens.h"

int PlantPot::FlowerOf(const std::string& seedBagName) {
  // The name must be one character from '1' to '5': "3" gives 2, while "6", "10" and an empty name
  // give -1.
  if (seedBagName.size() == 1 && seedBagName[0] >= '1' && seedBagName[0] < '1' + kFlowers)
    return seedBagName[0] - '1';
  return -1;
}

void PlantPot::Start() {
  const int flowers = static_cast<int>(transform().childCount());
  if (flowers < kFlowers)
    activities::logLeftOut(
        "PlantPot", gameObject(),
        "it has " + std::to_string(flowers) + " of its " + std::to_string(kFlowers) + " flowers");
}

void PlantPot::ShowFlower() {
  const platform::GameObject* bag = seedBag.get();
  const std::string name = bag ? bag->name : "";
  const int index = FlowerOf(name);
  if (index < 0 || index >= static_cast<int>(transform().childCount())) {
    platform::log::info("PlantPot on '" + gameObject().name + "': a seed from '" + name +
                        "' grows no flower");
    return;
  }
  startRoutine(grow(transform().child(index)->gameObject()));
}

platform::Routine PlantPot::grow(platform::GameObject& flower) {
  // The flower may be destroyed during the wait, so it is held by a Ref and looked up again
  // afterwards.
  const platform::Ref<platform::GameObject> grown(flower);
  platform::TweenHandle growing = platform::tweens::scaleTo(flower.transform(), 1, 1);
  co_await activities::awakeSeconds(world(), 1, growing);
  platform::GameObject* f = grown.get();
  platform::ParticleSystem* sparkle = EndPS.get();
  if (!f || !sparkle) co_return;
  sparkle->transform().setPosition(f->transform().position());
  sparkle->play();
}
