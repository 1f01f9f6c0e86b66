// The family in the real rooms: wired as the play world expects, playable with a finger, and never
// lost, whatever a stream of random touches does to it.
#include "scenes/character_content.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "scenes/room.h"
#include "scenes/room_play.h"
#include "scenes/room_registration.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"

using namespace platform;
using namespace testing_support;

namespace {

// The rooms where the family lives.
std::vector<std::string> roomsWithACast() {
  std::vector<std::string> out;
  for (const rooms::RoomEntry& room : rooms::registered())
    if (room.room->cast) out.push_back(room.scene);
  return out;
}

std::vector<CharacterManager*> castOf(TestWorld& tw) {
  return tw->findObjectsOfType<CharacterManager>(true);
}

void openBar(TestWorld& tw) {
  tw.seconds(0.9);
  CharacterBarController::instance->characterPanelTransform->gameObject().getComponent<Button>()->click();
  tw.seconds(1.1);
}

// Where a character is: "bar", "ground", "area", or what is wrong with it.
std::string characterPlace(TestWorld& tw, const CharacterManager& c) {
  const GameObject& o = c.gameObject();
  const Transform* parent = o.transform().parent();
  const auto& points = CharacterBarController::instance->arrayOfStandingPoints;
  for (const auto& point : points)
    if (parent == point.get()) {
      if (!c.isInCharacterBar) return "on a standing point, but not in the bar";
      return "bar";
    }
  if (c.isInCharacterBar) return "in the bar, but not on a standing point";
  if (ItemMover::selectedItem == &o) return "carried";
  if (!o.activeInHierarchy()) return "inactive";
  for (const SpriteRenderer* r : o.getComponentsInChildren<SpriteRenderer>())
    if (r->sortingLayerName == "Drag_Layer") return "drawn as carried";
  const Vec3 p = o.transform().position();
  for (const Transform* t = parent; t; t = t->parent())
    if (t->gameObject().getComponent<PlacingObjectData>()) return "area";
  const Bounds room =
      MainScript::instance->bgTransform->gameObject().getComponent<SpriteRenderer>()->bounds();
  if (!room.contains2D(Vec2(p))) return "outside the room";
  for (const Collider2D* ground : tw->physics2d().overlapCircleAll(Vec2(p), 0.15f))
    if (ground->gameObject().tag == "Ground") return "ground";
  return "nowhere, at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

TEST(CharacterContent, EveryRoomHasTheFamilyWaitingInItsBar) {
  for (const std::string& scene : roomsWithACast()) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    for (const std::string& line : tw.logLines())
      ADD_FAILURE() << scene << " logged while starting: " << line;
    const auto cast = castOf(tw);
    ASSERT_GE(cast.size(), 6u) << scene;
    int male = 0, female = 0;
    for (CharacterManager* c : cast) {
      const std::string who = std::string(scene) + " " + c->gameObject().name;
      EXPECT_EQ(characterPlace(tw, *c), "bar") << who;
      EXPECT_EQ(c->transform().childCount(), 4) << who;
      EXPECT_EQ(c->transform().child(2)->gameObject().name, "EmojiButton") << who;
      EXPECT_EQ(c->transform().child(3)->gameObject().name, "CloseButton") << who;
      ASSERT_TRUE(c->arrayOfHands[0] && c->arrayOfHands[1]) << who;
      EXPECT_EQ(c->arrayOfHands[0]->gameObject().tag, "handObject") << who;
      EXPECT_TRUE(c->eye && c->head) << who;
      EXPECT_GE(c->arrayOfDress.size(), 2u) << who;
      EXPECT_GE(c->arrayOfPants.size(), 2u) << who;
      EXPECT_FALSE(c->arrayOfAreasToCollideWith.empty()) << who << " can sit nowhere";
      male += c->isMale;
      female += c->isFemale;
    }
    EXPECT_GE(male, 2) << scene;
    EXPECT_GE(female, 2) << scene;
  }
}

TEST(CharacterContent, AChildCanSitSomeoneDownHandSomeoneACupAndDressSomeone) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("3-Bedroom"));
  tw.frames(1);
  openBar(tw);
  auto* zoe = tw->find("Zoe")->getComponent<CharacterManager>();
  auto* bed = tw->find("BedTop")->getComponent<PlacingObjectData>();
  dragPixels(tw, pixelOf(tw, zoe->transform().position() + Vec3{0, 0.8f, 0}),
             pixelOf(tw, bed->arrayOfPoints[3]->position() + Vec3{0, 0.8f, 0}));
  EXPECT_EQ(characterPlace(tw, *zoe), "area");
  EXPECT_EQ(zoe->transform().parent(), bed->arrayOfPoints[3].get());

  auto* leo = tw->find("Leo")->getComponent<CharacterManager>();
  dragPixels(tw, pixelOf(tw, leo->transform().position() + Vec3{0, 0.8f, 0}), pixelOf(tw, {2, -3, 0}));
  EXPECT_EQ(characterPlace(tw, *leo), "ground");
  auto& cup = tw->find("GreenCup")->transform();
  dragPixels(tw, pixelOf(tw, cup.position()), pixelOf(tw, leo->arrayOfHands[1]->position()));
  EXPECT_EQ(cup.parent()->parent(), leo->arrayOfHands[1].get());

  // The rack is at the far left: pan there by dragging the room to the right.
  dragPixels(tw, {100, 600}, {1200, 600}, 20, 0.5);
  auto& dress = tw->find("RackDress0")->transform();
  const Vec3 onRack = dress.position();
  dragPixels(tw, pixelOf(tw, onRack), pixelOf(tw, zoe->transform().position() + Vec3{0, 1, 0}), 20);
  EXPECT_EQ(zoe->currentDressNumber, 0);
  EXPECT_EQ(tw->settings().getInt("ZoeDressChanged"), 1);
  EXPECT_EQ(dress.position(), onRack);
}

TEST(CharacterContent, RandomTouchesNeverLoseACharacterOrWhatTheyHold) {
  int outOfTheBar = 0;
  for (const std::string& scene : roomsWithACast()) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    keepInTheRoom(tw);
    const auto starts = startPlaces(tw);
    const auto cast = castOf(tw);
    Random random(7);
    const Screen screen = tw->screen();
    for (int touch = 0; touch < 120; ++touch) {
      // Every so often the bar opens or closes, so characters come and go.
      if (touch % 20 == 0) {
        CharacterBarController::instance->characterPanelTransform->gameObject()
            .getComponent<Button>()
            ->click();
        tw.seconds(0.9);
      }
      Vec2 finger{random.range(0.0f, float(screen.width)), random.range(0.0f, float(screen.height))};
      tw->input().touchDown(0, finger);
      tw.frames(random.range(1, 3));
      for (int moves = random.range(0, 5); moves > 0; --moves) {
        finger += Vec2{random.range(-250.0f, 250.0f), random.range(-250.0f, 250.0f)};
        tw->input().touchMove(0, finger);
        tw.frames(random.range(1, 3));
      }
      tw->input().touchUp(0);
      tw.frames(random.range(1, 8));
    }
    tw.seconds(2);
    for (CharacterManager* c : cast) {
      const std::string place = characterPlace(tw, *c);
      outOfTheBar += place != "bar";
      EXPECT_TRUE(place == "bar" || place == "ground" || place == "area")
          << scene << " " << c->gameObject().name << ": " << place;
    }
    for (const StartPlace& s : starts)
      EXPECT_TRUE(accountedFor(restingPlace(tw, s))) << scene << " " << s.name << ": " << restingPlace(tw, s);
  }
  EXPECT_GT(outOfTheBar, 0) << "the touches never took a character out of the bar";
}
