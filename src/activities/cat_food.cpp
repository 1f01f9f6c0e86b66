/*
 * Empties a bag of cat food into the bowl it is carried against. The collision handler passes on
 * only a bag that bag_receiver accepts, and PutSeed hands pour_and_return two steps: the food
 * drops, then it is detached from the bag and drawn over the bowl.
 */
#include "activities/cat_food.h"

#include "activities/bag_receiver.h"
#include "activities/pour_and_return.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"

using platform::GameObject;
using platform::TweenHandle;

namespace {
constexpr const char* kCatFood = "cat_food";

// Takes the sorting layer of the object below and goes one order higher: over a bowl at order 5
// the food gets 6. If either one has no sprite renderer, nothing changes.
void drawAbove(GameObject& o, const GameObject& under) {
  auto* base = under.getComponent<platform::SpriteRenderer>();
  auto* r = o.getComponent<platform::SpriteRenderer>();
  if (!base || !r) return;
  r->sortingLayerName = base->sortingLayerName;
  r->sortingOrder = base->sortingOrder + 1;
}
}  // namespace

void cat_food::Start() {
  bag_receiver::CheckBags(world(), "cat_food", kCatFood);
}

void cat_food::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (GameObject* bag = bag_receiver::Arriving(collision, kCatFood, gameObject())) PutSeed(*bag);
}

void cat_food::PutSeed(GameObject& tmp) {
  // Child 0 exists because Arriving refuses a childless bag; another caller of PutSeed must make
  // sure of it. The steps run later, so they keep a Ref and look the food up again: if it is gone
  // by then, they do nothing.
  const platform::Ref<GameObject> food(tmp.transform().child(0)->gameObject());
  pour_and_return::Run(*this, tmp,
                       {.receiverOnce = true,
                        .offset = {0, 2},
                        .tilt = -180,
                        .pouring = {{.wait = 1,
                                     .then = [food](GameObject&) -> std::vector<TweenHandle> {
                                       GameObject* f = food.get();
                                       if (!f) return {};
                                       return {platform::tweens::moveYTo(f->transform(), 0.05f, 1)};
                                     }},
                                    // The food stays in the bowl, drawn in it.
                                    {.wait = 1,
                                     .then = [this, food](GameObject&) -> std::vector<TweenHandle> {
                                       GameObject* f = food.get();
                                       if (!f) return {};
                                       // Detached so that the food no longer moves with the bag
                                       // when the bag goes home.
                                       f->transform().setParent(nullptr);
                                       drawAbove(*f, gameObject());
                                       return {};
                                     }}},
                        .sortingOrder = 2});
}
