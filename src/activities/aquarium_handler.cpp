/*
 * A collision that bag_receiver recognises as a fish bag goes to PutSeed, which describes the pour
 * as data for pour_and_return. Two callbacks in that description share the bag's contents and
 * their original local position: one drops and shrinks the contents, the other puts them back.
 */
#include "activities/aquarium_handler.h"

#include "activities/bag_receiver.h"
#include "activities/pour_and_return.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"

using platform::GameObject;
using platform::TweenHandle;

namespace {
constexpr const char* kFishBag = "fish_bag";
}

void aquarium_handler::Start() {
  bag_receiver::CheckBags(world(), "aquarium_handler", kFishBag);
}

void aquarium_handler::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (GameObject* bag = bag_receiver::Arriving(collision, kFishBag, gameObject())) PutSeed(*bag);
}

void aquarium_handler::PutSeed(GameObject& tmp) {
  // The bag must still have its first child here. The callbacks run later, so they hold a Ref and
  // check it for null in case the contents are gone by then.
  const platform::Ref<GameObject> contents(tmp.transform().child(0)->gameObject());
  const platform::Vec3 inside = contents->transform().localPosition();
  pour_and_return::Run(*this, tmp,
                       {.receiverOnce = true,
                        .offset = {-0.9f, 2},
                        .tilt = -180,
                        .pouring = {{.wait = 1,
                                     .then = [contents](GameObject&) -> std::vector<TweenHandle> {
                                       GameObject* c = contents.get();
                                       if (!c) return {};
                                       // Detached first, so the tilting bag no longer carries the
                                       // contents while they move to y 1.25 and shrink over the
                                       // same second.
                                       c->transform().setParent(nullptr);
                                       return {platform::tweens::moveYTo(c->transform(), 1.25f, 1),
                                               platform::tweens::scaleTo(c->transform(), 0, 1)};
                                     },
                                     .alongside = true}},
                        .sortingOrder = 2,
                        // Back in their place in the bag, at the size they vanished to.
                        .last = [contents, inside](GameObject& bag) {
                          GameObject* c = contents.get();
                          if (!c) return;
                          // The saved position is relative to the bag, so the parent is set before
                          // it.
                          c->transform().setParent(&bag.transform());
                          c->transform().setLocalPosition(inside);
                        }});
}
