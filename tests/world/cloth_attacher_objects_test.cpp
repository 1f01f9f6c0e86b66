/*
 * Drags garments from a rack onto characters, the floor and shelves, and checks where each garment
 * ends, what the character wears and which garment the rack shows. The rack is one object whose
 * children lie on the same spot with one of them active; a garment's tag decides whom it fits and
 * its number which dress the wearer gets. Garments and rack are joined through the next button,
 * which lists the rack and is known to each garment, so a garment that is worn or laid elsewhere
 * can bring up another.
 */
#include "world/cloth_attacher_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/character_fixture.h"
#include "world/male_clothes_changing_script.h"
#include "world/sort_order_script.h"

using namespace platform;
using testing_support::CharacterFixture;
using testing_support::TestWorld;

namespace {
constexpr Vec2 kRack{0, 2};

// Amy (female) and Ben (male) out in the room, and a rack of four garments (male, female, male,
// female, dress numbers 0 to 3) with garment `shown` showing.
struct Wardrobe {
  // Declaration order matters: members are initialised from top to bottom, f takes tw, and amy and
  // ben are created through f.
  TestWorld tw;
  CharacterFixture f{tw};
  CharacterManager& amy = f.inRoom("Amy", {-3, -3.5f});
  CharacterManager& ben = f.inRoom("Ben", {3, -3.5f});
  GameObject* rack = nullptr;
  MaleClothesChangingScript* next = nullptr;
  std::vector<ClothAttacherObjects*> garments;

  explicit Wardrobe(int shown = 0) {
    amy.isFemale = true;
    ben.isMale = true;
    // Held to the end of the constructor, so the garments' tags, numbers and links are all set
    // before the batch ends.
    auto batch = f.room.batch();
    rack = &tw->createObject("Rack");
    rack->transform().setPosition({kRack, 0});
    // Even garments are male and odd ones female. The loop index is also the dress number, so
    // garment 2 asks for dress 2.
    for (int i = 0; i < 4; ++i) {
      auto& g = tw->createObject("Garment" + std::to_string(i), &rack->transform());
      g.tag = i % 2 == 0 ? "maleDress" : "femaleDress";
      g.addComponent<SpriteRenderer>(Sprite{"garment", {1, 1}}).sortingLayerName = "Default_Layer";
      g.addComponent<BoxCollider2D>();
      g.addComponent<SortOrderScript>();
      auto& cloth = g.addComponent<ClothAttacherObjects>();
      cloth.targetObjectTag = "Character";
      cloth.currentIndexHolding = i;
      g.setActive(i == shown);
      garments.push_back(&cloth);
    }
    auto& button = tw->createObject("NextButton");
    next = &button.addComponent<MaleClothesChangingScript>();
    next->direction = 1;
    next->clothesParentList.emplace_back(*rack);
    for (auto* g : garments) g->clothChangeObject = button;
  }

  // The sibling index is checked because the rack is stepped through in child order: a garment
  // back under the right parent but in the wrong slot would change the sequence.
  void expectOnRack(const ClothAttacherObjects& g, int index) {
    const auto& t = g.transform();
    EXPECT_EQ(t.parent(), &rack->transform()) << g.gameObject().name;
    EXPECT_EQ(t.siblingIndex(), index) << g.gameObject().name;
    EXPECT_EQ(t.position(), Vec3(kRack, 0)) << g.gameObject().name;
    EXPECT_EQ(t.localScale(), Vec3(1, 1, 1)) << g.gameObject().name;
    EXPECT_EQ(g.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  }
  bool shows(int i) const { return garments[i]->gameObject().activeSelf(); }
};
}  // namespace

TEST(ClothAttacherObjects, AGarmentOfTheWrongSexIsNotWornAndGoesBackToTheRack) {
  struct Case {
    int garment;
    const char* character;
  } cases[] = {{0, "Amy"}, {1, "Ben"}};
  for (const auto& c : cases) {
    Wardrobe w(c.garment);
    w.tw.frames(1);
    // Wrapped in std::string so that the comparison looks at the characters of the name, not at
    // pointers.
    const Vec2 at = c.character == std::string("Amy") ? Vec2{-3, -3.5f} : Vec2{3, -3.5f};
    w.f.room.drag(kRack, at);
    w.tw.seconds(0.3);
    // The key must be absent, not just unchanged: a refused garment leaves no record at all.
    EXPECT_FALSE(w.tw->settings().hasKey(std::string(c.character) + "DressChanged")) << c.garment;
    w.expectOnRack(*w.garments[c.garment], c.garment);
    EXPECT_TRUE(w.shows(c.garment));
  }
}

TEST(ClothAttacherObjects, AFemaleGarmentDressesAGirlAndStaysOnTheRack) {
  Wardrobe w(1);
  w.tw.frames(1);
  w.f.room.drag(kRack, {-3, -3.5f});  // over the floor too: the girl is looked at first
  EXPECT_EQ(w.amy.currentDressNumber, 1);
  EXPECT_EQ(w.tw->settings().getInt("AmyDressIndex"), 1);
  EXPECT_TRUE(w.amy.arrayOfDress[1]->getComponent<SpriteRenderer>()->enabled());
  w.expectOnRack(*w.garments[1], 1);
  EXPECT_TRUE(w.shows(1));
  EXPECT_TRUE(w.tw.logged("NextButton"));
}

TEST(ClothAttacherObjects, AMaleGarmentDressesABoyAndTheRackMovesOn) {
  Wardrobe w(2);
  w.tw.frames(1);
  w.f.room.drag(kRack, {3, -3.5f});
  EXPECT_EQ(w.ben.currentDressNumber, 2);
  EXPECT_EQ(w.tw->settings().getInt("BenDressIndex"), 2);
  w.expectOnRack(*w.garments[2], 2);
  // Unlike the female garment in the test above, which stays on show, the male one goes back to
  // slot 2 hidden and garment 3 is shown in its place.
  EXPECT_FALSE(w.shows(2));
  EXPECT_TRUE(w.shows(3));
}

TEST(ClothAttacherObjects, DroppedOnTheFloorOrOverAFullAreaItGoesBackToItsRackSlot) {
  struct Case {
    Vec2 at;
    const char* logged;
  } cases[] = {{{4.5f, -4.5f}, "Ground Hit Here"}, {{1, -1}, "Ground Hit There"}, {{7, 0}, nullptr}};
  for (const auto& c : cases) {
    Wardrobe w(1);
    PlacingObjectData* shelf;
    {
      auto batch = w.f.room.batch();
      shelf = &w.f.room.area("Shelf", {c.at.x, 0}, {2, 1}, {{0, 0}});
      w.tw->createObject("Vase", shelf->arrayOfPoints[0].get());
      w.garments[1]->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
    }
    w.tw.frames(1);
    // The vase fills the shelf's one point. The first case has y -4.5, below -1, and drops on the
    // floor under the shelf. The other two have y -1 and 0, not below -1, so they drop at height 0
    // on the full shelf at x 1 or 7.
    w.f.room.drag(kRack, c.at.y < -1 ? c.at : Vec2{c.at.x, 0});
    w.tw.seconds(0.3);
    if (c.logged) {
      EXPECT_TRUE(w.tw.logged(c.logged)) << c.at.x;
    }
    w.expectOnRack(*w.garments[1], 1);
  }
}

TEST(ClothAttacherObjects, DroppedOnAnAreaThatTakesItItIsPlacedThere) {
  Wardrobe w(1);
  PlacingObjectData* shelf;
  {
    auto batch = w.f.room.batch();
    shelf = &w.f.room.area("Shelf", {6, 0}, {2, 1}, {{0.5f, 0}});
    w.garments[1]->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
  }
  w.tw.frames(1);
  w.f.room.drag(kRack, {6, 0});
  w.tw.seconds(0.3);
  EXPECT_EQ(w.garments[1]->transform().parent(), shelf->arrayOfPoints[0].get());
  // Dropped at x 6, it settles on the shelf's point at 6 + 0.5 = 6.5.
  EXPECT_EQ(w.garments[1]->transform().position(), Vec3(6.5f, 0, 0));
  EXPECT_TRUE(w.tw.logged("Object is dragged inside an area"));
}

TEST(ClothAttacherObjects, ItsLooksFollowItsDressNumberWithAColliderToMatch) {
  Wardrobe w(1);
  auto& g = *w.garments[1];
  g.arrayOfFoldedTextures = {Sprite{"folded0", {1, 1}}, Sprite{"folded1", {2, 0.5f}}};
  g.arrayOfUnfoldedTextures = {Sprite{"open0", {1, 1}}, Sprite{"open1", {1.5f, 2}}};
  w.tw.frames(1);
  auto& sprite = *g.gameObject().getComponent<SpriteRenderer>();
  // Dress number 1 selects the second sprite of the list, and the collider must take that sprite's
  // size, 2 by 0.5, with no earlier collider left beside it.
  g.DressSprite();
  w.tw.frames(1);
  EXPECT_EQ(sprite.sprite.name, "folded1");
  ASSERT_EQ(g.gameObject().getComponents<BoxCollider2D>().size(), 1u);
  EXPECT_EQ(g.gameObject().getComponent<BoxCollider2D>()->size(), Vec2(2, 0.5f));
  auto& start = w.tw->createObject("StartDress");
  start.addComponent<SpriteRenderer>(Sprite{"folded1", {1, 1}});
  g.resetDressSprite(start);
  EXPECT_EQ(sprite.sprite.name, "open1");
}

TEST(ClothAttacherObjects, TheRackShowsOneGarmentWhileItsGarmentsAreLaidElsewhereAndComeBack) {
  Wardrobe w(1);
  PlacingObjectData* shelf;
  {
    auto batch = w.f.room.batch();
    shelf = &w.f.room.area("Shelf", {6, 0}, {2, 1}, {{0.5f, 0}});
    for (auto* g : w.garments)
      g->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
  }
  // The names of the garments the rack shows, left to right.
  auto onShow = [&w] {
    // Each name ends in a space, so the number of spaces equals the number of garments on show.
    std::string names;
    for (const Transform* t : w.rack->transform().children())
      if (t->gameObject().activeSelf()) names += t->gameObject().name + " ";
    return names;
  };
  w.tw.frames(1);
  w.f.room.drag(kRack, {6, 0});
  w.tw.seconds(0.3);
  ASSERT_EQ(w.garments[1]->transform().parent(), shelf->arrayOfPoints[0].get());
  EXPECT_EQ(onShow(), "Garment2 ");  // the next one takes its place
  const char* const presses[] = {"Garment3 ", "Garment0 ", "Garment2 "};
  for (const char* expected : presses) {
    // One press is the pair StartActivity and StopActivity. With garment 1 on the shelf the rack
    // goes from 2 to 3, 0 and back to 2, wrapping at the end and skipping the gap.
    w.next->StartActivity();
    w.next->StopActivity();
    EXPECT_EQ(onShow(), expected);
  }
  // Back from the shelf it is the one the rack shows, in its own slot.
  w.f.room.drag({6.5f, 0}, {4.5f, -4.5f});
  w.tw.seconds(0.3);
  w.expectOnRack(*w.garments[1], 1);
  EXPECT_EQ(onShow(), "Garment1 ");
  const char* const round[] = {"Garment2 ", "Garment3 ", "Garment0 ", "Garment1 "};
  for (const char* expected : round) {
    w.next->StartActivity();
    w.next->StopActivity();
    EXPECT_EQ(onShow(), expected);
  }
  // A boy's garment taken from the shelf dresses him; the rack then moves on from it.
  w.next->StartActivity();
  w.next->StopActivity();
  ASSERT_EQ(onShow(), "Garment2 ");
  w.f.room.drag(kRack, {6, 0});
  w.tw.seconds(0.3);
  EXPECT_EQ(onShow(), "Garment3 ");
  w.f.room.drag({6.5f, 0}, {3, -3.5f});
  w.tw.seconds(0.3);
  EXPECT_EQ(w.ben.currentDressNumber, 2);
  const std::string after = onShow();
  // Which garment comes up is left open here; the rule is that exactly one shows and that it is
  // not the one just worn.
  EXPECT_EQ(std::count(after.begin(), after.end(), ' '), 1) << after;
  EXPECT_NE(after, "Garment2 ");
}
