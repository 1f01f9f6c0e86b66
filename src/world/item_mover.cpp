/*
 * Turns touches into taps on activities or drags of Interactables. A touch picks the frontmost
 * object at its point; a matching tap activity starts at once, otherwise a draggable item moves to
 * the drag layer and follows the finger, scaled by its height. Lifting the finger starts the
 * coroutine X, which waits 0.05 s and then hands the item to Interactable::InteractedWith. From
 * pick-up until X finishes, stop turns new touches away, while selectedItem and releasedItem tell
 * a carried item from one awaiting its drop.
 */
#include "world/item_mover.h"

#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/line_renderer.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/physics/physics2d.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "world/attacher_drag.h"
#include "world/camera_controller1.h"
#include "world/camera_hold.h"
#include "world/interactable.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"
#include "world/sort_order_script.h"
#include "world/sprite_sorting.h"
#include "world/tap_activity.h"

using platform::Vec3;

namespace {
platform::globals::ResetRegistration reset(&ItemMover::ResetStatics);

// The 2D colliders of the placing areas an object carries (its own and its descendants', inactive
// ones included): off while it is carried, so that they catch nothing.
void setCarriedAreasEnabled(const platform::GameObject& object, bool enabled) {
  for (auto* area : object.getComponentsInChildren<PlacingObjectData>(true))
    if (auto* collider = area->gameObject().getComponent<platform::Collider2D>())
      collider->setEnabled(enabled);
}

void playFirstClip(platform::Animator& animator) {
  const auto& clips = animator.clips();
  if (!clips.empty() && clips.front()) animator.play(clips.front()->name);
}

// Unlike std::clamp, safe with limits the wrong way round (the upper one wins).
float clampTo(float v, float lo, float hi) {
  // With lo 3 and hi 1 the result is at most 1 whatever v is, because min runs last; std::clamp
  // has undefined behaviour when lo exceeds hi.
  return std::min(std::max(v, lo), hi);
}
}  // namespace

void ItemMover::Awake() {
  instance = this;
}

void ItemMover::OnEnable() {
  MainScript::OnMouseDown.subscribe(*this, [this](Vec3 p) { OnTouchBegin(p); });
  MainScript::OnMouseMoved.subscribe(*this, [this] { OnTouchMoved(); });
  MainScript::OnMouseEnded.subscribe(*this, [this] { OnTouchEnded(); });
}

void ItemMover::OnDisable() {
  MainScript::OnMouseDown.unsubscribe(*this);
  MainScript::OnMouseMoved.unsubscribe(*this);
  MainScript::OnMouseEnded.unsubscribe(*this);
}

void ItemMover::Start() {
  myCamera = platform::Camera::main(world());
  if (!myCamera)
    platform::log::info("ItemMover on '" + gameObject().name + "': the scene has no main camera");
  if (!MainScript::instance)
    platform::log::info("ItemMover on '" + gameObject().name +
                        "': the scene has no MainScript; no touch reaches it");
  // Read once, so MainScript must have set its value before this Start; a later change does not
  // reach the drag limits.
  screenMaxHeight = MainScript::maxHeightFromCenter;
}

// Looks the main camera up again on each call while the stored one is empty, and can still return
// null.
platform::Camera* ItemMover::camera() const {
  if (auto* c = myCamera.get()) return c;
  return platform::Camera::main(world());
}

void ItemMover::OnTouchBegin(Vec3 screenPosition) {
  auto* cam = camera();
  if (!cam) return;
  const Vec3 point = cam->screenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  location = {point.x, point.y, 0};
  if (stop) return;

  platform::GameObject* chosen = TopmostAt({point.x, point.y});
  if (!chosen) return;

  const platform::Ref<platform::GameObject> picked(chosen);
  // Tap activities come before dragging: an object that has both is tapped, not carried. A
  // remembered row stores the object so that OnTouchEnded can stop its activity.
  for (const auto& row : tap_activities::startOrder())
    if (auto* activity = row.find(*chosen)) {
      activity->StartActivity();
      if (row.remembered) tappedItem = picked;
      return;
    }
  auto* item = chosen->getComponent<Interactable>();
  if (item && item->isAllowToDrag && !CameraController1::TourUnderWay()) startDrag(*item);
}

// A collider without a SortOrderScript is passed over, so it neither gets picked nor blocks what
// lies behind it. As best starts at -100, an object whose highest order is -100 or lower is not
// chosen.
platform::GameObject* ItemMover::TopmostAt(platform::Vec2 point) {
  platform::GameObject* chosen = nullptr;
  int best = -100;
  for (auto* collider : world().physics2d().overlapCircleAll(point, 0.1f)) {
    auto* order = collider->gameObject().getComponent<SortOrderScript>();
    if (!order) continue;
    // On equal orders the one drawn in front wins, so a touch never takes the thing behind.
    const int highest = order->GetHighestSortingOrder();
    if (highest > best || (chosen && highest == best &&
                           sprite_sorting::drawnInFront(world(), collider->gameObject(), *chosen))) {
      best = highest;
      chosen = &collider->gameObject();
    }
  }
  return chosen;
}

void ItemMover::startDrag(Interactable& item) {
  auto& object = item.gameObject();
  auto& t = object.transform();
  if (auto* sounds = SoundManager::instance.get()) {
    if (item.tappingSound) sounds->PlayEffect(item.tappingSound);
    if (item.loopingSound) sounds->PlayLoop(item.loopingSound);
  }
  CameraHold::stop = true;
  stop = true;
  selectedItem = object;
  releasedItem.reset();

  // Detached first, so that the position read below and the scale set during the drag do not
  // depend on a parent. Pausing the tweens keeps an earlier flight from pulling against the
  // finger.
  t.setParent(nullptr);
  world().tweens().pauseAll(t);
  t.setLocalRotation(item.originalRotation);
  previousPosition = t.position();
  item.PickedUpAt(previousPosition);
  if (item.OnTouchDown.hasSubscribers()) item.OnTouchDown.raise();

  sprite_sorting::setActiveSpritesLayer(object, sorting_layers::Drag_Layer);
  if (auto* attacher = object.getComponent<AttacherDrag>())
    if (auto* thread = attacher->dragThread())
      if (auto* line = thread->getComponent<platform::LineRenderer>())
        line->sortingLayerName = sorting_layers::Drag_Layer;
  for (auto* particles : object.getComponentsInChildren<platform::ParticleSystem>(false))
    particles->renderer().sortingLayerName = sorting_layers::Drag_Layer;

  const Vec3 pointer = world().input().mousePosition();
  // Keeps the grabbed spot under the finger: an item at x 3 touched at world x 2.5 gets offset
  // 0.5, so a pointer at 4 puts it at 4.5. OnTouchBegin has already returned if there is no
  // camera.
  offset = t.position() - camera()->screenToWorldPoint({pointer.x, pointer.y, 0});
  setCarriedAreasEnabled(object, false);

  if (item.isAllowToChangeAnimation)
    if (auto* animator = object.getComponent<platform::Animator>()) {
      animator->setEnabled(true);
      playFirstClip(*animator);
    }
  item.StopLoopSound();
  if (auto* area = item.lastInteractedWithObject.get())
    if (auto* animator = area->getComponent<platform::Animator>()) {
      playFirstClip(*animator);
      if (auto* areaItem = area->getComponent<Interactable>()) areaItem->isAllowToChangeAnimation = true;
      if (auto* data = area->getComponent<PlacingObjectData>()) data->StopLoopSound();
      item.lastInteractedWithObject.reset();
    }

  // A carried character keeps its body-part areas live and its parts draggable.
  if (object.tag == tags::Character) {
    for (auto* part : object.getComponentsInChildren<Interactable>(true)) part->isAllowToDrag = true;
    setCarriedAreasEnabled(object, true);
  }
}

void ItemMover::OnTouchMoved() {
  auto* item = selectedItem.get();
  auto* cam = camera();
  // Once its finger has lifted the item only waits for its drop; a new finger does not carry it.
  if (!item || !cam || item == releasedItem.get()) return;
  const Vec3 pointer = world().input().mousePosition();
  curScreenPoint = {pointer.x, pointer.y, 0};
  curPosition = cam->screenToWorldPoint(curScreenPoint) + offset;
  const float cameraY = cam->transform().position().y;
  // The band moves with the camera: with the camera at y 1 and screenMaxHeight 4, the item stays
  // between -3 and 5.
  curPosition.y = clampTo(curPosition.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);

  Vec3 target = curPosition;
  if (auto* attacher = item->getComponent<AttacherDrag>()) {
    const auto limits = attacher->dragLimits();
    target = {clampTo(target.x, limits.minX, limits.maxX), clampTo(target.y, limits.minY, limits.maxY), 0};
  }
  auto& t = item->transform();
  t.setPosition(target);
  // Taken from the height after clamping, so the size stops changing once the item is held at a
  // limit.
  const float s = scaleAtHeight(target.y);
  t.setLocalScale({s, s, s});

  if (item->tag == tags::Character) OnCharacterDragged.raise();
}

void ItemMover::OnTouchEnded() {
  if (auto* item = selectedItem.get()) {
    if (item->tag != tags::Character)
      if (auto* animator = item->getComponent<platform::Animator>()) {
        animator->setEnabled(false);
        animator->rebind();
      }
    if (auto* sounds = SoundManager::instance.get()) sounds->StopLoop();
  } else if (auto* tapped = tappedItem.get()) {
    for (const auto& row : tap_activities::releaseOrder())
      if (auto* activity = row.find(*tapped)) {
        activity->StopActivity();
        break;
      }
    tappedItem.reset();
  }
  // After a drag the two match, which marks the item as waiting for its drop. After a tap both are
  // empty, and X then drops nothing but still clears stop.
  releasedItem = selectedItem;
  startRoutine(X());
}

platform::Routine ItemMover::X() {
  co_await platform::waitSeconds(0.05);
  // A drag begun after a tap, within the tap's 0.05 s, is not this touch's: its own drop settles it.
  if (selectedItem && selectedItem.get() != releasedItem.get()) co_return;
  // A component may have taken the item over meanwhile by clearing selectedItem: then no drop.
  if (auto* object = selectedItem.get()) {
    auto* item = object->getComponent<Interactable>();
    // Cleared before the drop, so that code run by InteractedWith finds no item in hand.
    selectedItem.reset();
    if (item) {
      item->EndAction();
      item->InteractedWith();
    }
    // Comes after the drop, so that the item's own search does not find the placing areas it
    // carries.
    setCarriedAreasEnabled(*object, true);
  }
  // A non-zero CharacterMode keeps the camera held after the drop; new touches are let in either
  // way.
  if (world().settings().getInt("CharacterMode") == 0) CameraHold::stop = false;
  stop = false;
}

// The fraction works out as y / BottomYLimit, held to 0..1. With BottomYLimit -4, y -2 gives 0.5,
// halfway from minScaling to maxScaling; y 1 gives -0.25, which is clamped to 0 and yields
// minScaling.
float ItemMover::scaleAtHeight(float y) const {
  float t = ((TopYLimit + y) - TopYLimit) / BottomYLimit;
  // 0 / 0 (a scene with BottomYLimit 0, item at y 0) counts as the top end, never a NaN scale.
  t = std::isnan(t) ? 0 : std::clamp(t, 0.0f, 1.0f);
  return minScaling + (maxScaling - minScaling) * t;
}

void ItemMover::ChangeMyScaleAccordingToWorld(platform::Transform& t) {
  const float s = scaleAtHeight(t.position().y);
  t.setLocalScale({s, s, s});
}

// Run through the registration at the top, because these statics outlive a single ItemMover;
// clearing the event also drops its subscribers.
void ItemMover::ResetStatics() {
  instance.reset();
  selectedItem.reset();
  previousPosition = {0, 0, 0};
  OnCharacterDragged.clear();
}
