/*
 * Runs the life of a threaded toy: makes the thread, keeps its end on the toy, and settles where a
 * drop leaves it. `OnEnable` stores the thread and its last point, `LateUpdate` moves that point,
 * and `OnDisable` and `OnDestroy` hide or remove the same thread. On a drop, `dropMeets` looks for
 * a placing area on the collider it is given; when no place is found, `ResetAttacherObject`
 * returns the toy to the parent, pose and position it began with.
 */
#include "world/attacher_objects.h"

#include "core/names.h"
#include "platform/log.h"
#include "platform/physics/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/placing_object_data.h"
#include "world/thread_renderer.h"

using platform::Transform;
using platform::Vec3;

void AttacherObjects::OnEnable() {
  if (auto* made = thread.get()) {
    made->setActive(true);
    return;
  }
  auto* source = ThreadTemplate.get();
  if (!source) {
    platform::log::info("AttacherObjects on '" + gameObject().name + "' has no thread template");
    return;
  }
  platform::GameObject& made = world().instantiate(*source);
  made.setActive(true);
  thread = made;
  auto* renderer = made.getComponent<ThreadRenderer>();
  auto* line = made.getComponent<platform::LineRenderer>();
  // The thread is already stored, so a template failing this check still leaves its object to be
  // hidden, shown and destroyed with the toy; `endPoint` stays null and `LateUpdate` then does
  // nothing.
  if (!renderer || !line || renderer->arrayOfThreadPoints.empty()) {
    platform::log::info("Thread template '" + source->name +
                        "' needs a line renderer and a ThreadRenderer with points");
    return;
  }
  threadUsing = renderer;
  if (threadMaterial) line->material = threadMaterial;
  // Opacity is fixed at 1, whatever alpha `threadColor` carries.
  line->startColor = line->endColor = {threadColor.r, threadColor.g, threadColor.b, 1};
  line->startWidth = line->endWidth = threadWidth;
  if (Transform* first = renderer->arrayOfThreadPoints.front().get())
    if (const Transform* anchor = startingStaticPoint.get()) first->setPosition(anchor->position());
  endPoint = renderer->arrayOfThreadPoints.back();
}

// Only the component switched off (a pop-up freezing the room) leaves the thread drawn: the toy
// still shows and does not move meanwhile.
void AttacherObjects::OnDisable() {
  if (auto* made = thread.get(); made && !gameObject().activeInHierarchy()) made->setActive(false);
}

void AttacherObjects::OnDestroy() {
  if (auto* made = thread.get()) world().destroy(*made);
}

void AttacherObjects::Start() {
  Interactable::Start();
  // A local position, so it only makes sense under the same parent; `ResetAttacherObject` restores
  // `initParent` before gliding to it.
  initialPosition = transform().localPosition();
}

void AttacherObjects::LateUpdate() {
  Transform* end = endPoint.get();
  const Transform* follow = endingMovingPoint.get();
  if (end && follow) end->setPosition(follow->position());
}

float AttacherObjects::dropRadius() const {
  auto* sprite = gameObject().getComponentInChildren<platform::SpriteRenderer>();
  // A sprite 2 units wide gives a radius of 0.5; without a sprite it is 0.
  return sprite ? 0.25f * sprite->bounds().size.x : 0;
}

// A toy on a thread only looks where it is let go.
Interactable::PassPlan AttacherObjects::planDropPass(DropPass pass,
                                                     const std::vector<platform::Collider2D*>&) {
  return pass == DropPass::AtObject ? PassPlan::Walk : PassPlan::Skip;
}

Interactable::DropMet AttacherObjects::dropMeets(DropPass, platform::Collider2D& c, std::size_t n, bool) {
  auto* area = c.gameObject().getComponent<PlacingObjectData>();
  if (!area) return DropMet::Nothing;
  // The first entry with an available point wins: an entry yielding none passes on to the next,
  // and if all fail the result is `Nothing`. An area without points takes the toy at the first
  // entry, through `putIntoArea`.
  for (const int i : areaEntries(c)) {
    platform::log::info("Attacher Object is dragged inside an area " + std::to_string(n));
    if (area->arrayOfPoints.empty()) {
      putIntoArea(*area);
      PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource);
      ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), sorting_layers::Default_Layer);
      return DropMet::Ended;
    }
    const int k = FindNearestAvailableChildPointInArea(i);
    Transform* point = k >= 0 ? area->arrayOfPoints[k].get() : nullptr;
    if (!point) continue;
    PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource);
    auto& t = transform();
    platform::tweens::rotateTo(t, {0, 0, -160}, 0.25f);
    flyOntoPoint(*area, *point);
    ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), sorting_layers::Default_Layer);
    return DropMet::Ended;
  }
  return DropMet::Nothing;
}

void AttacherObjects::ResetAttacherObject() {
  auto& t = transform();
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::Default_Layer);
  // The parent comes first: scale, rotation and the tween's target are local values, and would
  // mean another pose under a different parent.
  t.setParent(initParent.get());
  t.setLocalScale(originalScale);
  t.setLocalRotation(originalRotation);
  // The callback runs later, when the toy may be gone, so it holds a Ref and checks it. Threads go
  // back to the default layer only on arrival, a quarter of a second after the glide begins.
  const platform::Ref<AttacherObjects> self(this);
  platform::tweens::localMoveTo(t, initialPosition, 0.25f).onComplete([self] {
    if (auto* s = self.get()) ThreadRenderer::SetLayerOfAllThreads(s->world(), sorting_layers::Default_Layer);
  });
}
