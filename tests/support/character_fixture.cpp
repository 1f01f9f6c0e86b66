/*
 * Builds a bar, a floor and a panel button inside a RoomFixture and makes characters there for
 * tests. The private build assembles the object tree they share; inBar, inRoom and inArea choose
 * its parent and then set the state that differs. The builders hold an activation batch while they
 * work, so lifecycle hooks run only once the fields are filled. Tests that need an open bar call
 * openBar after that setup.
 */
#include "support/character_fixture.h"

#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "world/sort_order_script.h"

using platform::GameObject;
using platform::Transform;
using platform::Vec2;

namespace testing_support {
namespace {
GameObject& child(platform::World& w, const std::string& name, Transform& parent, Vec2 at = {0, 0}) {
  GameObject& o = w.createObject(name, &parent);
  o.transform().setLocalPosition({at, 0});
  return o;
}

// A placing area with one point, tagged as given.
PlacingObjectData& bodyArea(platform::World& w, const std::string& name, Transform& parent, Vec2 at,
                            const std::string& tag, GameObject& character) {
  GameObject& o = child(w, name, parent, at);
  o.tag = tag;
  o.addComponent<platform::BoxCollider2D>().setSize({0.4f, 0.4f});
  auto& data = o.addComponent<PlacingObjectData>();
  data.character = character;
  GameObject& point = child(w, name + "Point", o.transform());
  data.arrayOfPoints.emplace_back(point.transform());
  return data;
}
}  // namespace

CharacterFixture::CharacterFixture(TestWorld& t, float barWidth) : tw(t), room(t) {
  // The batch has to be a named local: it then lives to the end of the constructor, so the bar's
  // hooks find the panel transform and all the standing points set.
  auto batch = room.batch();
  platform::World& w = room.world;
  floor = &room.ground("Floor", {0, -4}, {10, 2});
  GameObject& canvas = w.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();
  panelButton = &w.createObject("PanelButton", &canvas.transform());
  panelButton->addComponent<platform::RectTransform>();
  panelButton->addComponent<platform::Image>();
  panelButton->addComponent<platform::Button>();

  GameObject& b = w.createObject("CharacterBar", &room.camera.transform());
  b.addComponent<platform::SpriteRenderer>(platform::Sprite{"bar", {barWidth, 2}}).sortingLayerName =
      "Character_Layer";
  bar = &b.addComponent<CharacterBarController>();
  bar->characterPanelTransform = panelButton->transform();
  bar->ButtonYPositionWithShowingPanel = 200;
  // The points run from -4 in steps of 2, measured from the bar: i = 0 gives -4, i = 2 gives 0 and
  // i = 4 gives 4.
  for (int i = 0; i < kPoints; ++i)
    bar->arrayOfStandingPoints.emplace_back(
        child(w, "Stand" + std::to_string(i), b.transform(), {-4.0f + 2 * i, 0}).transform());
}

CharacterManager& CharacterFixture::build(const std::string& name, Transform* parent, Vec2 at) {
  platform::World& w = room.world;
  // The caller holds the batch, since fields are still being set after the component is added.
  // With a null parent the character has no parent and `at` is a world position.
  GameObject& o = w.createObject(name, parent);
  o.tag = "Character";
  o.transform().setLocalPosition({at, 0});
  o.addComponent<platform::SpriteRenderer>(platform::Sprite{"character", {1, 2}}).sortingOrder = 10;
  o.addComponent<platform::BoxCollider2D>().setSize({1, 2});
  o.addComponent<SortOrderScript>();
  auto& c = o.addComponent<CharacterManager>();
  c.AutoGetParts = true;
  // Keep these four in this order, ahead of anything else placed under the character: emojiScale
  // finds the emoji button by index 2.
  GameObject& body = child(w, "Body", o.transform());
  GameObject& head = child(w, "Head", o.transform(), {0, 0.8f});
  child(w, "EmojiButton", o.transform(), {0.6f, 1}).addComponent<platform::BoxCollider2D>();
  child(w, "CloseButton", o.transform(), {-0.6f, 1}).addComponent<platform::BoxCollider2D>();
  for (const char* arm : {"LeftArm_3", "RightArm_3"}) {
    // The first letter of the name picks the side: 'L' puts the arm at x -0.6, 'R' at 0.6.
    GameObject& a = child(w, arm, body.transform(), {arm[0] == 'L' ? -0.6f : 0.6f, 0});
    bodyArea(w, std::string(arm) + "Hand", a.transform(), {0, -0.2f}, "handObject", o);
  }
  c.eye = bodyArea(w, "EyeArea", head.transform(), {0, 0}, "Untagged", o).transform();
  // The area is 0.4 above Head, which is 0.8 above the character's origin, so its centre is 1.2
  // up.
  c.head = bodyArea(w, "HeadArea", head.transform(), {0, 0.4f}, "Untagged", o).transform();
  for (int i = 0; i < 3; ++i) {
    GameObject& dress = child(w, "Dress" + std::to_string(i), body.transform());
    dress.addComponent<platform::SpriteRenderer>(platform::Sprite{"dress", {1, 1}}).setEnabled(false);
    c.arrayOfDress.emplace_back(dress);
  }
  c.defaultDress = child(w, "DefaultDress", body.transform());
  room.sorter.arrayOfInteractableObjects.emplace_back(o);
  return c;
}

CharacterManager& CharacterFixture::inBar(const std::string& name, int point) {
  auto batch = room.batch();
  auto& c = build(name, &standingPoint(point), {0, 0});
  c.transform().setLocalScale({0.7f, 0.7f, 1});
  return c;
}

CharacterManager& CharacterFixture::inRoom(const std::string& name, Vec2 at) {
  auto batch = room.batch();
  auto& c = build(name, nullptr, at);
  c.isInCharacterBar = false;
  c.isOnGround = true;
  return c;
}

CharacterManager& CharacterFixture::inArea(const std::string& name, PlacingObjectData& area, int point) {
  auto batch = room.batch();
  // `point` indexes the area's own list and is not checked, so it must be below that list's size.
  auto& c = build(name, area.arrayOfPoints[point].get(), {0, 0});
  c.isInCharacterBar = false;
  c.arrayOfAreasToCollideWith.emplace_back(area.gameObject().getComponent<platform::Collider2D>());
  return c;
}

void CharacterFixture::openBar() {
  tw.seconds(0.9);  // the bar closes as the room starts
  bar->OpenPanel();
  tw.seconds(1.1);
}

Interactable& CharacterFixture::holdable(const std::string& name, Vec2 at, const CharacterManager& owner) {
  auto batch = room.batch();
  auto& item = room.item(name, at);
  // A character from build yields four areas: two hands, the eye and the head.
  for (auto* area : owner.gameObject().getComponentsInChildren<PlacingObjectData>(true))
    item.arrayOfAreasToCollideWith.emplace_back(area->gameObject().getComponent<platform::Collider2D>());
  return item;
}

void CharacterFixture::putOn(Interactable& item, const Transform& area) {
  // The parent changes first because the local position counts from it; zero then puts the item
  // exactly on the point. `area` must belong to an object with PlacingObjectData and at least one
  // point, such as a character's eye or head.
  item.transform().setParent(area.gameObject().getComponent<PlacingObjectData>()->arrayOfPoints[0].get());
  item.transform().setLocalPosition({0, 0, 0});
}

float emojiScale(const CharacterManager& c) {
  return c.transform().child(2)->localScale().x;
}

}  // namespace testing_support
