#include "world/attacher_objects.h"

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
  if (!renderer || !line || renderer->arrayOfThreadPoints.empty()) {
    platform::log::info("Thread template '" + source->name +
                        "' needs a line renderer and a ThreadRenderer with points");
    return;
  }
  threadUsing = renderer;
  if (threadMaterial) line->material = threadMaterial;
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
  initialPosition = transform().localPosition();
}

void AttacherObjects::LateUpdate() {
  Transform* end = endPoint.get();
  const Transform* follow = endingMovingPoint.get();
  if (end && follow) end->setPosition(follow->position());
}

void AttacherObjects::InteractedWith() {
  auto& t = transform();
  auto* sprite = gameObject().getComponentInChildren<platform::SpriteRenderer>();
  const float radius = sprite ? 0.25f * sprite->bounds().size.x : 0;
  const auto found = world().physics2d().overlapCircleAll({t.position().x, t.position().y}, radius);
  for (size_t n = 0; n < found.size(); ++n) {
    auto* c = found[n];
    auto* area = c->gameObject().getComponent<PlacingObjectData>();
    if (!area) continue;
    for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i) {
      if (arrayOfAreasToCollideWith[i] != c) continue;
      platform::log::info("Attacher Object is dragged inside an area " + std::to_string(n));
      if (area->arrayOfPoints.empty()) {
        t.setParent(&area->transform());
        t.setLocalScale(originalScale);
        PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource);
        ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default_Layer");
        return;
      }
      const int k = FindNearestAvailableChildPointInArea(static_cast<int>(i));
      Transform* point = k >= 0 ? area->arrayOfPoints[k].get() : nullptr;
      if (!point) continue;
      PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource);
      t.setParent(point);
      t.setLocalScale(originalScale);
      ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default_Layer");
      platform::tweens::rotateTo(t, {0, 0, -160}, 0.25f);
      const platform::Ref<PlacingObjectData> areaRef(area);
      const platform::Ref<Transform> pointRef(point);
      platform::tweens::moveTo(t, point->position(), 0.25f).onComplete([areaRef, pointRef] {
        if (auto* a = areaRef.get())
          if (auto* p = pointRef.get()) a->PlayObjectPlacedEvent(*p);
      });
      return;
    }
  }
  ResetAttacherObject();
}

void AttacherObjects::ResetAttacherObject() {
  auto& t = transform();
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default_Layer");
  t.setParent(initParent.get());
  t.setLocalScale(originalScale);
  t.setLocalRotation(originalRotation);
  const platform::Ref<AttacherObjects> self(this);
  platform::tweens::localMoveTo(t, initialPosition, 0.25f).onComplete([self] {
    if (auto* s = self.get()) ThreadRenderer::SetLayerOfAllThreads(s->world(), "Default_Layer");
  });
}
