#include "activities/eating_handler.h"

#include "activities/chicken_burn.h"
#include "activities/is_glass_check.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "world/interactable.h"
#include "world/placing_object_data.h"

using platform::GameObject;
using platform::Transform;

namespace {
// The object rests in a placing area: straight in the area, or on one of its points.
bool inPlacingArea(const Transform& t) {
  const Transform* parent = t.parent();
  if (!parent) return false;
  if (parent->gameObject().getComponent<PlacingObjectData>()) return true;
  const Transform* area = parent->parent();
  const auto* data = area ? area->gameObject().getComponent<PlacingObjectData>() : nullptr;
  if (!data) return false;
  for (const auto& point : data->arrayOfPoints)
    if (point.get() == parent) return true;
  return false;
}
}  // namespace

void EatingHandler::Start() {
  if (!gameObject().getComponent<PlacingObjectData>())
    platform::log::info("EatingHandler on '" + gameObject().name +
                        "' has no PlacingObjectData; nothing can be eaten there");
}

void EatingHandler::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.subscribe(*this, [this](Transform& point) { OnObjectPlaced(point); });
}

void EatingHandler::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>()) area->OnObjectPlaced.unsubscribe(*this);
}

void EatingHandler::showEating(bool eating) {
  if (auto* o = mouthEating.get()) o->setActive(eating);
  if (auto* o = mouthNotEating.get()) o->setActive(!eating);
}

bool EatingHandler::drink(GameObject& vessel) {
  auto* check = vessel.getComponent<IsGlassCheck>();
  if (!check || !check->isCheckGlass) return false;
  Transform& t = vessel.transform();
  if (vessel.name == "Cup") {
    if (Transform* drink = t.child(0)) {
      platform::Vec3 flat = drink->localScale();
      flat.y = 0;
      platform::tweens::scaleTo(*drink, flat, 1);
    }
  } else if (vessel.name == "Cone ") {
    for (Transform* child : t.children())
      if (child->gameObject().name != "ice cream (1)")
        if (auto* r = child->gameObject().getComponent<platform::SpriteRenderer>()) r->size = {0.8f, 0};
  } else if (vessel.name == "glass") {
    for (Transform* child : t.children())
      if (child->gameObject().name != "Front")
        if (auto* r = child->gameObject().getComponent<platform::SpriteRenderer>()) r->size.y = 0;
    if (Transform* first = t.child(0)) platform::tweens::scaleTo(*first, 0, 1);
  }
  check->isCheckGlass = false;
  return true;
}

void EatingHandler::backFromTheMouth(Interactable& food) {
  food.ResetMe();
  food.gameObject().setActive(true);
  // Back on a placing point it stays that point's child: a point is taken exactly while it has one,
  // and a loose food there would let the next thing land on top of it.
  if (!inPlacingArea(food.transform())) food.transform().setParent(nullptr);
  // An eaten chicken piece is raw again, and its grill may cook the next one.
  if (food.gameObject().name != "Chicken Piece") return;
  auto* piece = food.gameObject().getComponent<box>();
  if (!piece) return;
  if (auto* r = food.gameObject().getComponent<platform::SpriteRenderer>()) r->sprite = piece->mySprite;
  if (GameObject* place = piece->my_place.get())
    if (auto* grill = place->getComponent<chicken_burn>()) grill->isPlaced = false;
}

void EatingHandler::OnObjectPlaced(Transform& pointObject) {
  Transform* placed = pointObject.child(0);
  auto* food = placed ? placed->gameObject().getComponent<Interactable>() : nullptr;
  if (!food) {
    platform::log::info("EatingHandler on '" + gameObject().name + "': nothing to eat on the mouth");
    return;
  }
  GameObject& f = food->gameObject();
  showEating(true);
  const bool liquid = f.tag == tags::liquid;
  if (liquid && !drink(f)) {
    // An empty vessel is refused: it falls to the ground and the mouth closes again.
    f.transform().setParent(nullptr);
    food->DetectNearestGround(false);
    showEating(false);
    return;
  }
  // A drink is heard too: a sip where a food munches.
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(liquid ? drinkingSound : eatingSound);
  const platform::Ref<EatingHandler> self(this);
  const platform::Ref<Interactable> eaten(food);
  platform::tweens::scaleTo(f.transform(), 0, GameManager::gameSpeed).onComplete([self, eaten, liquid] {
    if (auto* mouth = self.get()) mouth->showEating(false);
    Interactable* item = eaten.get();
    if (!item) return;
    if (liquid) {
      item->ResetMe();
      return;
    }
    backFromTheMouth(*item);
  });
}
