#include "scenes/room_play.h"

#include <algorithm>
#include <cmath>

#include "activities/jar_handler.h"
#include "activities/single_animation_script.h"
#include "platform/app_services.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "shell/go_to_new_scene_script.h"
#include "world/camera_controller.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"
#include "world/cloth_attacher_objects.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/locker_object.h"
#include "world/main_script.h"
#include "world/object_generator.h"
#include "world/placing_object_data.h"

namespace testing_support {

std::vector<StartPlace> startPlaces(TestWorld& tw) {
  std::vector<StartPlace> out;
  for (Interactable* item : tw->findObjectsOfType<Interactable>(true))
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

namespace {
bool inClosedCupboard(TestWorld& tw, const platform::GameObject& o) {
  for (LockerObject* locker : tw->findObjectsOfType<LockerObject>(true)) {
    if (locker->CurrentState() != lockerState::close) continue;
    for (const auto& area : locker->arrayOfAreaUnderConsidration)
      for (const platform::Transform* t = &o.transform(); t; t = t->parent())
        if (area && t == &area->transform()) return true;
  }
  return false;
}

// Held by a dispenser: hidden until handed out, or handed out at its point and not moved since.
bool inDispenser(TestWorld& tw, const platform::GameObject& o) {
  for (ObjectGenerator* generator : tw->findObjectsOfType<ObjectGenerator>(true))
    for (const auto& held : generator->arrayOfObjectsHolding)
      if (held.get() == &o) {
        if (!o.activeSelf()) return true;
        const platform::Transform* point = generator->instantiationPoint.get();
        return point && glm::length(o.transform().position() - point->position()) < 1e-3f;
      }
  return false;
}

// A coin resting in a slot of its jar.
bool inCoinJar(const platform::GameObject& o) {
  const auto* coin = o.getComponent<JarHandler>();
  const platform::GameObject* slots = coin ? coin->coinObject.get() : nullptr;
  for (const platform::Transform* t = o.transform().parent(); slots && t; t = t->parent())
    if (t == &slots->transform()) return true;
  return false;
}
}  // namespace

std::string restingPlace(TestWorld& tw, const StartPlace& start) {
  Interactable* item = start.item.get();
  if (!item) return "destroyed";
  platform::GameObject& o = item->gameObject();
  if (!o.activeInHierarchy()) {
    if (inClosedCupboard(tw, o)) return "closed cupboard";
    if (inDispenser(tw, o)) return "dispenser";
    // A coin put into a vending machine is gone for good: it bought the machine's goods.
    if (o.getComponent<JarHandler>() && o.transform().parent()) return "spent";
    // A rack shows one garment at a time; the others wait on it out of sight.
    if (o.getComponent<ClothAttacherObjects>() && o.transform().parent() == start.parent.get())
      return "on its rack";
    return "inactive";
  }
  if (ItemMover::selectedItem == &o) return "carried";
  for (platform::SpriteRenderer* r : o.getComponentsInChildren<platform::SpriteRenderer>()) {
    // A vessel's drinks come and go as it is filled and drunk, and a fish bag's fish stay in the
    // tank (back in the bag at scale 0); the vessel or the bag itself must show.
    if ((o.tag == "liquid" || o.tag == "fish_bag") && &r->gameObject() != &o) continue;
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
  // Dragged to the very edge it may stick out of the room; it is lost only when none of it is left
  // in the room to see and take.
  const auto* sprite = o.getComponentInChildren<platform::SpriteRenderer>(true);
  if (!sprite || !room.intersects2D(sprite->bounds())) return "outside the room";
  if (glm::length(p - start.position) < 1e-3f && o.transform().parent() == start.parent.get()) return "start";
  if (inDispenser(tw, o)) return "dispenser";
  if (inCoinJar(o)) return "coin jar";
  for (platform::Transform* t = o.transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<PlacingObjectData>()) return "area";
  if (item->isOnGround) {
    // On the ground as a drop finds it: a "Ground" collider within a quarter of the thing's width
    // as it started (a drop measures the thing once, before it is ever carried and scaled).
    const float radius = o.getComponentInChildren<platform::SpriteRenderer>()->sprite.size.x * 0.25f;
    for (platform::Collider2D* c : tw->physics2d().overlapCircleAll(platform::Vec2(p), radius))
      if (c->gameObject().tag == "Ground") return "ground";
    return "on the ground, but over no ground at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  return "nowhere";
}

bool accountedFor(const std::string& place) {
  return place == "start" || place == "ground" || place == "area" || place == "closed cupboard" ||
         place == "dispenser" || place == "on its rack" || place == "coin jar" || place == "spent";
}

std::string characterPlace(TestWorld& tw, const CharacterManager& c) {
  const platform::GameObject& o = c.gameObject();
  const platform::Transform* parent = o.transform().parent();
  for (const auto& point : CharacterBarController::instance->arrayOfStandingPoints)
    if (parent == point.get()) {
      if (!c.isInCharacterBar) return "on a standing point, but not in the bar";
      return "bar";
    }
  if (c.isInCharacterBar) return "in the bar, but not on a standing point";
  if (ItemMover::selectedItem == &o) return "carried";
  if (!o.activeInHierarchy()) return "inactive";
  for (const platform::SpriteRenderer* r : o.getComponentsInChildren<platform::SpriteRenderer>())
    if (r->sortingLayerName == "Drag_Layer") return "drawn as carried";
  const platform::Vec3 p = o.transform().position();
  for (const platform::Transform* t = parent; t; t = t->parent())
    if (t->gameObject().getComponent<PlacingObjectData>()) return "area";
  const platform::Bounds room =
      MainScript::instance->bgTransform->gameObject().getComponent<platform::SpriteRenderer>()->bounds();
  if (!room.contains2D(platform::Vec2(p))) return "outside the room";
  for (const platform::Collider2D* ground : tw->physics2d().overlapCircleAll(platform::Vec2(p), 0.15f))
    if (ground->gameObject().tag == "Ground") return "ground";
  return "nowhere, at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

void keepInTheRoom(TestWorld& tw) {
  for (auto* door : tw->findObjectsOfType<GoToNewSceneScript>()) door->gameObject().setActive(false);
  for (const char* way : {"ExitButton", "SettingsButton", "GamesButton"})
    if (platform::GameObject* o = tw->find(way)) o->setActive(false);
  // The flying helicopter logs a line a frame; long streams would keep thousands of them.
  if (platform::GameObject* o = tw->find(SingleAnimationScript::kHelicopterName)) o->setActive(false);
}

void randomTouches(TestWorld& tw, platform::Random& random, int touches) {
  const platform::Screen screen = tw->screen();
  const platform::Vec2 size{float(screen.width), float(screen.height)};
  for (int touch = 0; touch < touches; ++touch) {
    platform::Vec2 finger{random.range(0.0f, size.x), random.range(0.0f, size.y)};
    tw->input().touchDown(0, finger);
    tw.frames(1);
    for (int moves = random.range(0, 3); moves > 0; --moves) {
      finger =
          glm::clamp(finger + platform::Vec2{random.range(-150.0f, 150.0f), random.range(-150.0f, 150.0f)},
                     platform::Vec2{0, 0}, size);
      tw->input().touchMove(0, finger);
      tw.frames(1);
    }
    tw->input().touchUp(0);
    tw.frames(random.range(1, 3));
  }
}

void childPlay(TestWorld& tw, platform::Random& random, int touches) {
  const platform::Screen screen = tw->screen();
  const platform::Vec2 size{float(screen.width), float(screen.height)};
  platform::Input& input = tw->input();
  auto anywhere = [&] { return platform::Vec2{random.range(0.0f, size.x), random.range(0.0f, size.y)}; };
  auto near = [&](platform::Vec2 p) {
    return glm::clamp(p + platform::Vec2{random.range(-250.0f, 250.0f), random.range(-250.0f, 250.0f)},
                      platform::Vec2{0, 0}, size);
  };
  for (int touch = 0; touch < touches; ++touch) {
    const int what = random.range(0, 100);
    if (what < 3) {
      // Pressed as a finger would: not while the bar is still sliding.
      if (auto* bar = CharacterBarController::instance.get())
        if (auto* button = bar->characterPanelTransform->gameObject().getComponent<platform::Button>();
            button->interactable)
          button->click();
      tw.frames(random.range(1, 60));
      continue;
    }
    if (what < 5) {
      input.keyDown(platform::Key::Back);
      tw.frames(1);
      input.keyUp(platform::Key::Back);
      tw.frames(1);
      continue;
    }
    if (what < 7) {
      platform::AppServices& app = tw->app();
      app.setReachability(app.reachability() == platform::Reachability::NotReachable
                              ? platform::Reachability::ViaLocalAreaNetwork
                              : platform::Reachability::NotReachable);
      continue;
    }
    if (what < 8) input.setMultiTouchEnabled(!input.multiTouchEnabled());
    platform::Vec2 finger = random.range(0, 2) ? anywhere() : near(size * 0.5f);
    input.touchDown(0, finger);
    tw.frames(random.range(1, 3));
    // Now and then a second finger joins, and lifts before or after the first.
    const bool second = random.range(0, 100) < 15, secondLiftsFirst = random.range(0, 2) == 1;
    platform::Vec2 other = anywhere();
    if (second) {
      input.touchDown(1, other);
      tw.frames(1);
    }
    for (int moves = random.range(0, 5); moves > 0; --moves) {
      finger = near(finger);
      input.touchMove(0, finger);
      if (second) input.touchMove(1, other = near(other));
      tw.frames(random.range(1, 4));
    }
    if (second && secondLiftsFirst) {
      input.touchUp(1);
      tw.frames(1);
    }
    input.touchUp(0);
    tw.frames(1);
    if (second && !secondLiftsFirst) {
      input.touchMove(1, near(other));
      tw.frames(1);
      input.touchUp(1);
      tw.frames(1);
    }
    // Mostly the next touch follows at once; sometimes it waits until a flight or a fall is under way.
    tw.frames(random.range(0, 100) < 80 ? random.range(0, 3) : random.range(3, 45));
  }
}

void RoomScene::load(const std::string& scene) {
  EXPECT_TRUE(tw->loadSceneNow(scene));
  tw.frames(1);
  starts = startPlaces(tw);
}

void RoomScene::look(float x) {
  CameraController& cc = *CameraController::instance;
  platform::Transform& camera = cc.transform();
  camera.setPosition({std::clamp(x, cc.minimum_CameraX, cc.maximum_CameraX), camera.position().y, -10});
}

const StartPlace& RoomScene::find(const std::string& name) const {
  auto found =
      std::find_if(starts.begin(), starts.end(), [&](const StartPlace& s) { return s.name == name; });
  EXPECT_NE(found, starts.end()) << name;
  return *found;
}

std::vector<StartPlace> RoomScene::takeable() const {
  std::vector<StartPlace> out;
  for (const StartPlace& s : starts)
    if (s.item->isAllowToDrag && s.item->gameObject().activeInHierarchy()) out.push_back(s);
  return out;
}

void RoomScene::tapObject(const std::string& name) {
  const platform::Vec3 at = tw->find(name)->transform().position();
  look(at.x);
  tw.frames(1);
  tw->input().touchDown(0, pixelOf(tw, at));
  tw.frames(1);
  tw->input().touchUp(0);
  tw.frames(2);
}

}  // namespace testing_support
