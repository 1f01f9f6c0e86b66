#include "scenes/room_play.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"

namespace testing_support {

std::vector<StartPlace> startPlaces(TestWorld& tw) {
  std::vector<StartPlace> out;
  for (Interactable* item : tw->findObjectsOfType<Interactable>())
    if (item->gameObject().tag != "Character")
      out.push_back(
          {item, item->gameObject().name, item->transform().position(), item->transform().parent()});
  return out;
}

void dragPixels(TestWorld& tw, platform::Vec2 from, platform::Vec2 to, int steps, double settle) {
  tw->input().touchDown(0, from);
  tw.frames(1);
  for (int i = 1; i <= steps; ++i) {
    tw->input().touchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
    tw.frames(1);
  }
  tw->input().touchUp(0);
  tw.frames(1);
  tw.seconds(settle);
}

platform::Vec2 pixelOf(TestWorld& tw, platform::Vec3 world) {
  return platform::Vec2(platform::Camera::main(tw.world())->worldToScreenPoint(world));
}

std::string restingPlace(TestWorld& tw, const StartPlace& start) {
  Interactable* item = start.item.get();
  if (!item) return "destroyed";
  platform::GameObject& o = item->gameObject();
  if (!o.activeInHierarchy()) return "inactive";
  if (ItemMover::selectedItem == &o) return "carried";
  for (platform::SpriteRenderer* r : o.getComponentsInChildren<platform::SpriteRenderer>()) {
    const platform::Vec3 scale = r->transform().lossyScale();
    if (!r->enabled() || r->color.a <= 0 || std::abs(scale.x) <= 0 || std::abs(scale.y) <= 0)
      return "invisible";
    if (r->sortingLayerName == "Drag_Layer") return "drawn as carried";
  }
  const platform::Vec3 p = o.transform().position();
  // Held in a character's hand it goes where the character goes, even past the room's edge.
  for (platform::Transform* t = o.transform().parent(); t; t = t->parent())
    if (t->gameObject().tag == "handObject" && t->gameObject().getComponent<PlacingObjectData>())
      return "area";
  const platform::Bounds room =
      MainScript::instance->bgTransform->gameObject().getComponent<platform::SpriteRenderer>()->bounds();
  if (!room.contains2D(platform::Vec2(p))) return "outside the room";
  if (glm::length(p - start.position) < 1e-3f && o.transform().parent() == start.parent.get()) return "start";
  for (platform::Transform* t = o.transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<PlacingObjectData>()) return "area";
  if (item->isOnGround) {
    // On the ground as a drop finds it: a "Ground" collider within a quarter of the thing's width.
    const float radius = o.getComponentInChildren<platform::SpriteRenderer>()->bounds().size.x * 0.25f;
    for (platform::Collider2D* c : tw->physics2d().overlapCircleAll(platform::Vec2(p), radius))
      if (c->gameObject().tag == "Ground") return "ground";
    return "on the ground, but over no ground at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  return "nowhere";
}

}  // namespace testing_support
