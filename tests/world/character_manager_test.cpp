/*
 * Checks what becomes of a character after start-up, a drop, a direct trip to the bar or a change
 * of clothes. The drops are simulated drags, so the outcome depends on what lies under the release
 * point: a floor or an area takes the character, while with nothing there it returns to the bar or
 * is dropped once more at its pick-up place. The outcome shows in the parent, flags, sorting
 * layer, hands and emoji controls, which have to change together.
 */
#include "world/character_manager.h"

#include <gtest/gtest.h>

#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "support/character_fixture.h"

using namespace platform;
using testing_support::CharacterFixture;
using testing_support::emojiScale;
using testing_support::TestWorld;

namespace {
constexpr Vec2 kSky{7, 2};  // nothing there, nothing below
}

// After the first frame the hands have a fixed order, left arm at index 0 and right arm at 1, on
// which the hand checks in other tests rely.
TEST(CharacterManager, FindsItsHandsAndItsDresses) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inRoom("Amy", {0, -3.5f});
  tw.frames(1);
  EXPECT_EQ(amy.arrayOfHands[0]->gameObject().name, "LeftArm_3Hand");
  EXPECT_EQ(amy.arrayOfHands[1]->gameObject().name, "RightArm_3Hand");
  EXPECT_EQ(amy.arrayOfBodyParts.size(), 4u);
  EXPECT_EQ(amy.currentDressNumber, 2);  // the last dress whose object is active
  EXPECT_EQ(amy.gameObject().layer, "InteractableObject");
}

TEST(CharacterManager, TakenFromTheBarAndDroppedOnTheSkyItGoesBackToTheNearestFreePoint) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inBar("Amy", 2);
  f.inBar("Ben", 4);
  auto& glasses = f.holdable("Glasses", {-3, -3.5f}, amy);
  tw.frames(1);
  f.putOn(glasses, *amy.eye);
  f.openBar();
  // Amy leaves point 2 at x 0. From the release at x 7, point 4 at x 4 is nearest but Ben stands
  // on it, so point 3 at x 2 wins over her old place.
  f.room.drag({0, -6}, kSky);
  EXPECT_EQ(amy.transform().parent(), &f.standingPoint(3));
  EXPECT_EQ(amy.transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(amy.transform().localScale(), Vec3(0.7f, 0.7f, 1));
  EXPECT_TRUE(amy.isInCharacterBar);
  EXPECT_EQ(amy.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Character_Layer");
  EXPECT_FALSE(amy.arrayOfHands[0]->gameObject().activeSelf());  // nothing can be put in them there
  // What it held goes back to its start.
  EXPECT_EQ(glasses.transform().parent(), nullptr);
  EXPECT_NEAR(glasses.transform().position().x, -3, 1e-4f);
  // The emoji controls shrink away over a second.
  Transform& emoji = *amy.transform().child(2);
  // The two waits sample either side of the one-second mark: still shrinking after 0.8 seconds,
  // done after 1.1.
  tw.seconds(0.8);
  EXPECT_TRUE(tw->tweens().isTweening(emoji));
  tw.seconds(0.3);
  EXPECT_FALSE(tw->tweens().isTweening(emoji));
  EXPECT_EQ(emojiScale(amy), 0);
}

TEST(CharacterManager, TakenFromAnAreaAndDroppedOnNothingItIsDroppedOnceMoreWhereItWasPickedUp) {
  TestWorld tw;
  CharacterFixture f(tw);
  PlacingObjectData* sofa;
  {
    auto batch = f.room.batch();
    sofa = &f.room.area("Sofa", {-3, -1}, {3, 1}, {{-1, 0}, {1, 0}});
  }
  auto& amy = f.inArea("Amy", *sofa, 1);
  tw.frames(1);
  // The sofa's second point is at x -3 + 1 = -2. The drop in the sky fails and logs "Here" once;
  // the repeat at the pick-up place succeeds, so no second line follows.
  f.room.drag({-2, -1}, kSky);
  tw.seconds(0.3);
  EXPECT_EQ(tw.countLogged("Here"), 1);
  EXPECT_EQ(amy.transform().parent(), sofa->arrayOfPoints[1].get());
  EXPECT_EQ(amy.transform().position(), Vec3(-2, -1, 0));
  EXPECT_FALSE(amy.isInCharacterBar);
  EXPECT_EQ(emojiScale(amy), 1);
  EXPECT_TRUE(amy.arrayOfHands[0]->gameObject().activeSelf());
  EXPECT_EQ(amy.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

TEST(CharacterManager, WhenTheSecondDropFailsTooItStaysWhereItWasPickedUpDrawnInTheRoom) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inRoom("Amy", kSky);
  tw.frames(1);
  // There is nothing under the starting place either, so the repeat fails too. Two lines mean
  // exactly one repeat; a retry that kept starting itself would log more.
  f.room.drag(kSky, kSky + Vec2{0.5f, 0});
  EXPECT_EQ(tw.countLogged("Here"), 2);
  EXPECT_EQ(amy.transform().position(), Vec3(kSky, 0));
  EXPECT_EQ(amy.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  f.room.drag(kSky, kSky + Vec2{0.5f, 0});  // and the guard is ready for the next drop
  EXPECT_EQ(tw.countLogged("Here"), 4);
}

TEST(CharacterManager, DroppedOnTheFloorItStandsThereWithItsHandsAndEmojiControlsOut) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inBar("Amy", 2);
  tw.frames(1);
  f.openBar();
  f.room.drag({0, -6}, {1, -3.5f});
  tw.seconds(0.3);
  EXPECT_EQ(amy.transform().parent(), nullptr);
  EXPECT_TRUE(amy.isOnGround);
  EXPECT_FALSE(amy.isInCharacterBar);
  EXPECT_EQ(emojiScale(amy), 1);
  EXPECT_TRUE(amy.arrayOfHands[1]->gameObject().activeSelf());
  EXPECT_EQ(amy.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  // At y -3.5 the order is 360 plus 10 times 3.5, which is 395.
  EXPECT_EQ(amy.GetLowesetSortingOrder(), 360 + 35);  // lower on screen, drawn further in front
}

TEST(CharacterManager, GoesStraightToTheBarLettingGoOfWhatItHolds) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inRoom("Amy", {1, -3.5f});
  auto& hat = f.holdable("Hat", {-4, -3.5f}, amy);
  tw.frames(1);
  f.putOn(hat, *amy.head);
  // Turned off first, so that the later check shows the trip to the bar turning dragging back on.
  amy.isAllowToDrag = false;
  amy.GotoCharacterBar();
  tw.seconds(0.3);
  EXPECT_EQ(amy.transform().parent(), &f.standingPoint(2));  // the first of two as near
  EXPECT_TRUE(amy.isInCharacterBar);
  EXPECT_TRUE(amy.isAllowToDrag);
  EXPECT_EQ(emojiScale(amy), 0);
  EXPECT_EQ(hat.transform().parent(), nullptr);
}

TEST(CharacterManager, ADressChangeShowsThatDressAndRecordsIt) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inRoom("Amy", {1, -3.5f});
  tw.frames(1);
  // The change is recorded in the settings under keys that begin with the character's name, and
  // the dress is shown through its renderer while the default dress object is switched off.
  amy.ChangeMyDressTo(2);
  EXPECT_EQ(tw->settings().getInt("AmyDressChanged"), 1);
  EXPECT_EQ(tw->settings().getInt("AmyDressIndex"), 2);
  EXPECT_FALSE(amy.defaultDress->activeSelf());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(amy.arrayOfDress[i]->getComponent<SpriteRenderer>()->enabled(), i == 2) << i;

  amy.ChangeMyDressTo(3);  // there is no dress 3: nothing changes
  EXPECT_TRUE(tw.logged("Amy has no dress 3"));
  EXPECT_EQ(tw->settings().getInt("AmyDressIndex"), 2);
  EXPECT_TRUE(amy.arrayOfDress[2]->getComponent<SpriteRenderer>()->enabled());
}

TEST(CharacterManager, TrousersChangeOneForAnother) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inRoom("Amy", {1, -3.5f});
  // Both pairs exist before the first frame with just pair 0 active, so start-up can find 0 as the
  // current number.
  for (int i = 0; i < 2; ++i) {
    auto& pants = tw->createObject("Pants" + std::to_string(i), &amy.transform());
    pants.setActive(i == 0);
    amy.arrayOfPants.emplace_back(pants);
  }
  tw.frames(1);
  EXPECT_EQ(amy.currentPantNumber, 0);
  amy.ChangeMyPantTo(1);
  EXPECT_FALSE(amy.arrayOfPants[0]->activeSelf());
  EXPECT_TRUE(amy.arrayOfPants[1]->activeSelf());
  amy.GetActivePantNumber();
  EXPECT_EQ(amy.currentPantNumber, 1);
}

// The look around a dropped character's feet reaches 0.15 past the floor's edges: feet off its
// sides are outside the room, so the character goes back to where it was picked up; feet
// just above the floor's top edge still stand where they were put.
TEST(CharacterManager, DroppedJustOffTheFloorsEdgeItDoesNotStandOutsideTheRoom) {
  struct Case {
    const char* where;
    Vec2 drop;
    Vec2 endsAt;
  };
  // Both side cases must end at this point, which is on the floor, so isOnGround holds for them
  // too. The drop at y -2.9 keeps its exact height instead of being pulled down onto the floor.
  const Vec2 start{1, -3.5f};
  for (const Case& c :
       {Case{"past the right edge", {5.1f, -4}, start}, Case{"past the left edge", {-5.1f, -4}, start},
        Case{"just above the top", {2, -2.9f}, {2, -2.9f}}}) {
    SCOPED_TRACE(c.where);
    TestWorld tw;
    CharacterFixture f(tw);
    auto& amy = f.inRoom("Amy", start);
    tw.frames(1);
    f.room.drag(start, c.drop);
    tw.seconds(0.6);
    EXPECT_EQ(amy.transform().parent(), nullptr);
    EXPECT_NEAR(amy.transform().position().x, c.endsAt.x, 1e-4f);
    EXPECT_NEAR(amy.transform().position().y, c.endsAt.y, 1e-4f);
    EXPECT_TRUE(amy.isOnGround);
    EXPECT_FALSE(amy.isInCharacterBar);
  }
}
