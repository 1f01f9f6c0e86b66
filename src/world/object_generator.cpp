#include "world/object_generator.h"

#include "core/enable_disable_items.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/sprite_sorting.h"

namespace {
TapActivityRegistration<ObjectGenerator> row("ObjectGenerator");

constexpr double kDebounce = 0.5;

void setDraggable(platform::GameObject& o, bool draggable) {
  if (auto* item = o.getComponent<Interactable>()) item->isAllowToDrag = draggable;
}

void setColliderEnabled(platform::GameObject& o, bool enabled) {
  if (auto* collider = o.getComponent<platform::Collider2D>()) collider->setEnabled(enabled);
}

bool isFoodMenu(const platform::Transform* t) {
  return t && t->gameObject().name == "AllFoods";
}
}  // namespace

void ObjectGenerator::Start() {
  for (const auto& ref : arrayOfObjectsHolding) {
    platform::GameObject* o = ref.get();
    if (!o) continue;
    if (!o->getComponent<Interactable>())
      platform::log::info("ObjectGenerator on '" + gameObject().name + "': '" + o->name +
                          "' has no Interactable");
    setDraggable(*o, false);
    if (isObjectToHideAutoAtStart) o->setActive(false);
  }
}

void ObjectGenerator::StartActivity() {
  if (!enabled()) return;
  CameraController::stop = true;
  if (ItemMover::selectedItem) return;
  if (tappingSound) {
    if (auto* effect = PS.get()) effect->play();
    if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(tappingSound);
  }
  // An index configured before the first object starts at the first.
  if (currentIndexToActive < 0) currentIndexToActive = 0;
  if (currentIndexToActive >= static_cast<int>(arrayOfObjectsHolding.size())) {
    if (!isGenerateInfinite) {
      issueOwnChild();
      return;
    }
    currentIndexToActive = 0;
  }
  platform::GameObject* object =
      arrayOfObjectsHolding.empty() ? nullptr : arrayOfObjectsHolding[currentIndexToActive].get();
  ++currentIndexToActive;
  // Off before the object is put under the finger, so that the pick that follows can only find
  // the object, never this generator again.
  setOwnColliderEnabled(false);
  if (object) {
    issue(*object);
  } else {
    platform::log::info("ObjectGenerator on '" + gameObject().name + "' has no object to hand out");
  }
  platform::Transform* parent = transform().parent();
  if (isFoodMenu(parent)) closeFoodMenu(*parent);
  invoke("ResetObject", kDebounce, [this] { ResetObject(); });
}

void ObjectGenerator::issueOwnChild() {
  if (transform().childCount() < 2) return;
  platform::GameObject& child = transform().children()[1]->gameObject();
  child.setActive(true);
  child.transform().setPosition(issuePoint());
  setDraggable(child, true);
  child.transform().setParent(nullptr);
}

void ObjectGenerator::issue(platform::GameObject& object) {
  platform::Transform& t = object.transform();
  t.setParent(nullptr);
  object.setActive(true);
  // A re-issued object may still be flying to a point or shrinking in a bin: that drop ends here,
  // unfinished, and the object comes out as it first did.
  if (auto* item = object.getComponent<Interactable>())
    item->AbandonDrop();
  else
    world().tweens().killAll(t);
  if (gameObject().name != "CoffeeMachineButton") setDraggable(object, true);
  if (!isObjectPickWhenClick) {
    t.setPosition(issuePoint());
    return;
  }
  const platform::Vec3 pointer = world().input().mousePosition();
  if (auto* camera = platform::Camera::main(world())) {
    const platform::Vec3 at = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    t.setPosition({at.x, at.y, 0});
  }
  auto* mover = ItemMover::instance.get();
  if (!mover) return;
  drawOnTopAt(object, *mover);
  mover->OnTouchBegin(pointer);
}

// The finger takes the top-most thing under it; a toy lying there, or one gone back into the box
// and drawn as high, would be taken instead and the handed-out one left hanging in the air. So the
// handed-out one is drawn above whatever it is put on.
void ObjectGenerator::drawOnTopAt(platform::GameObject& object, ItemMover& mover) {
  auto* item = object.getComponent<Interactable>();
  const platform::Vec3 at = object.transform().position();
  platform::GameObject* top = mover.TopmostAt({at.x, at.y});
  if (!item || !top || top == &object) return;
  item->ChangeMySortingOrderAccordingToPlace(sprite_sorting::highestOrder(*top) + 1,
                                             sorting_layers::Drag_Layer);
}

// The menu's food generators go off; its close piece (the grandparent's child 4) comes on, and the
// first piece of its child 2 is shown and put back where it started.
void ObjectGenerator::closeFoodMenu(platform::Transform& menu) {
  for (platform::Transform* generator : menu.children()) setColliderEnabled(generator->gameObject(), false);
  platform::Transform* holder = menu.parent();
  if (!holder || holder->childCount() < 5 || holder->children()[2]->childCount() < 1) {
    platform::log::info("ObjectGenerator on '" + gameObject().name +
                        "': the AllFoods menu's holder lacks its pieces (child 2 with a child, child 4)");
    return;
  }
  setColliderEnabled(holder->children()[4]->gameObject(), true);
  platform::GameObject& shown = holder->children()[2]->children()[0]->gameObject();
  shown.setActive(true);
  if (auto* item = shown.getComponent<Interactable>()) item->ResetMe();
}

platform::Vec3 ObjectGenerator::issuePoint() const {
  if (auto* point = instantiationPoint.get()) return point->position();
  return transform().position();
}

// The pause after a tap must not wake a generator in a frozen room, nor leave it off after the lift.
void ObjectGenerator::setOwnColliderEnabled(bool enabled) {
  EnableDisableItems::SwitchTapObject(gameObject(), enabled);
}

void ObjectGenerator::ResetObject() {
  if (!isFoodMenu(transform().parent())) setOwnColliderEnabled(true);
}

void ObjectGenerator::StopActivity() {
  if (world().settings().getInt("CharacterMode") == 0) CameraController::stop = false;
}
