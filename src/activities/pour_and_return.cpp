/*
 * Flies a carried thing over a receiver, tilts it, plays a list of timed beats, then turns it
 * upright, flies it home and gives it back as a released thing. Run does the immediate part,
 * ending the drag and switching colliders off, then starts a coroutine on the receiver for
 * whatever takes time. The Steps are moved into that coroutine, so their callbacks live as long as
 * it does. The carried thing can vanish during a wait, and a failed lookup afterwards ends the
 * sequence.
 */
#include "activities/pour_and_return.h"

#include "activities/awake_wait.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "platform/camera.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using platform::GameObject;
using platform::Ref;
using platform::TweenHandle;
using platform::Vec3;

namespace pour_and_return {

namespace {

void setCollider(GameObject& o, bool on) {
  if (auto* c = o.getComponent<platform::Collider2D>()) c->setEnabled(on);
}

void setMinScaling(float s) {
  if (ItemMover* mover = ItemMover::instance.get()) mover->minScaling = s;
}

void setLayer(GameObject& o, const char* layer) {
  for (auto* r : o.getComponentsInChildren<platform::SpriteRenderer>(true)) r->sortingLayerName = layer;
}

platform::Routine routine(platform::World& world, Ref<GameObject> receiver, Ref<GameObject> carried,
                          Steps s) {
  const float speed = GameManager::gameSpeed;
  GameObject* c = carried.get();
  GameObject* r = receiver.get();
  if (!c || !r) co_return;
  // For a receiver at (8, -2) and an offset of (-0.9, 2.4) the thing tilts at (7.1, 0.4); its z is
  // set to 0 whatever the receiver's is.
  const Vec3 over = r->transform().position() + Vec3(s.offset, 0);
  TweenHandle step = platform::tweens::moveTo(c->transform(), {over.x, over.y, 0}, speed);
  co_await activities::awakeSeconds(world, speed, step);
  if (!(c = carried.get())) co_return;
  if (s.beforeTilt) s.beforeTilt();
  step = platform::tweens::rotateTo(c->transform(), {0, 0, s.tilt}, speed);
  co_await activities::awakeSeconds(world, speed, step);

  // Tweens in previous are handed to the next wait only and then cleared, while those in alongside
  // go to each later wait up to the landing.
  std::vector<TweenHandle> previous, alongside;
  for (const Beat& beat : s.pouring) {
    co_await activities::awakeSeconds(world, beat.wait, previous, alongside);
    if (!(c = carried.get())) co_return;
    previous.clear();
    if (!beat.then) continue;
    std::vector<TweenHandle>& into = beat.alongside ? alongside : previous;
    for (const TweenHandle& t : beat.then(*c)) into.push_back(t);
  }

  // The last beat has no beat after it to finish its tweens, so they join the alongside ones.
  alongside.insert(alongside.end(), previous.begin(), previous.end());
  std::vector<TweenHandle> turning(1, platform::tweens::rotateTo(c->transform(), {0, 0, 0}, speed));
  co_await activities::awakeSeconds(world, speed, turning, alongside);
  if (!(c = carried.get())) co_return;
  if (s.dragLayerHome) setLayer(*c, sorting_layers::Drag_Layer);
  step = platform::tweens::moveTo(c->transform(), s.home, speed);
  alongside.push_back(step);
  co_await activities::awakeSeconds(world, speed, alongside);
  if (!(c = carried.get())) co_return;

  if (s.landed) s.landed(*c);
  if (platform::Camera* camera = platform::Camera::main(world))
    if (auto* pan = camera->gameObject().getComponent<CameraController>()) pan->setEnabled(true);
  setLayer(*c, sorting_layers::Default_Layer);
  if (auto* item = c->getComponent<Interactable>()) item->InteractedWith();
  if (s.sortingOrder)
    if (auto* sprite = c->getComponent<platform::SpriteRenderer>()) sprite->sortingOrder = *s.sortingOrder;
  // The collider stays off until here so that the flight sets off no collisions with other
  // receivers on the way.
  setCollider(*c, true);
  setMinScaling(0.6f);
  if (s.last) s.last(*c);
}

}  // namespace

void Run(platform::Behaviour& receiver, GameObject& carried, Steps steps) {
  ItemMover::selectedItem.reset();
  if (steps.receiverOnce) setCollider(receiver.gameObject(), false);
  setCollider(carried, false);
  setMinScaling(1);
  carried.transform().setLocalScale({1, 1, 1});
  if (steps.scaleReceiver) receiver.transform().setLocalScale({1, 1, 1});
  receiver.startRoutine(routine(receiver.world(), receiver.gameObject(), carried, std::move(steps)));
}

}  // namespace pour_and_return
