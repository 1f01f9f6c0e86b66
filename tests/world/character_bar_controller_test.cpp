/*
 * Drives the character bar with simulated touches and frames and checks where the bar, the camera
 * and the characters end up. Characters are put on standing points with inBar or into the room
 * with inRoom, and the bar is opened by its button or by openBar before anything is dragged onto
 * it. The tests share one layout: an unscrolled bar has points 0 to 4 at x -4, -2, 0, 2 and 4, at
 * about y -6. Waits such as 0.3 or 0.9 seconds let slides and openings finish.
 */
#include "world/character_bar_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "support/character_fixture.h"
#include "world/camera_hold.h"

using namespace platform;
using testing_support::CharacterFixture;
using testing_support::TestWorld;

namespace {
constexpr Vec2 kEmptyBar{-7, -6.5f};  // on the open bar, left of every standing point

// Reads the scroll offset as local x: 0 is the unscrolled bar, and a positive value means it has
// slid right, showing more of its left end.
float barX(const CharacterFixture& f) {
  return f.bar->transform().localPosition().x;
}
}  // namespace

TEST(CharacterBar, OpensUnderTheRoomAndClosesAgain) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& amy = f.inBar("Amy", 1);
  tw.frames(1);
  auto* button = f.panelButton->getComponent<Button>();
  auto& camera = f.room.camera.transform();
  // The bar's top edge meets the background's bottom edge (y -5).
  EXPECT_FLOAT_EQ(f.bar->transform().position().y, -6);
  tw.seconds(0.9);
  EXPECT_FALSE(f.bar->gameObject().activeSelf());
  EXPECT_NEAR(amy.transform().localScale().x, 0.1f, 1e-4f);

  button->click();
  // No frame runs between the click and these three checks, so the locks on the button and the
  // camera must be set within the click itself, before the opening moves anything.
  EXPECT_TRUE(f.bar->gameObject().activeSelf());
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(CameraHold::stop);
  tw.seconds(0.9);
  EXPECT_TRUE(f.bar->isCharacterPanelOpen);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(CameraHold::stop);
  // The view reaches 5 units above and below the camera. Moving the camera from y 0 to -2 takes
  // the lower edge from -5 to -7, which uncovers the strip centred on y -6 while the bar itself
  // stays put.
  EXPECT_NEAR(camera.position().y, -2, 1e-4f);
  EXPECT_NEAR(f.bar->transform().position().y, -6, 1e-4f);  // still under the room: the view came down
  EXPECT_NEAR(f.panelButton->transform().localPosition().y, 200, 1e-3f);
  EXPECT_NEAR(amy.transform().localScale().x, 0.7f, 1e-4f);
  EXPECT_FALSE(amy.arrayOfHands[0]->gameObject().activeSelf());
  EXPECT_FALSE(amy.arrayOfHands[1]->gameObject().activeSelf());

  button->click();
  tw.seconds(0.9);
  EXPECT_FALSE(f.bar->isCharacterPanelOpen);
  EXPECT_FALSE(f.bar->gameObject().activeSelf());
  EXPECT_NEAR(camera.position().y, 0, 1e-4f);
  EXPECT_NEAR(amy.transform().localScale().x, 0.1f, 1e-4f);
}

// The orthographic size is half the view's height, so with the camera at y 0 the view ends at
// minus that size. At size 3 it ends at -3, above the background's edge at -5, and the bar must
// follow the view.
TEST(CharacterBar, MeetsTheBottomOfTheViewInARoomTallerThanTheView) {
  struct Case {
    float orthographicSize;
    float top;
  } cases[] = {{5, -5}, {3, -3}};
  for (const auto& c : cases) {
    TestWorld tw;
    CharacterFixture f(tw);
    f.room.camera.orthographicSize = c.orthographicSize;
    tw.frames(1);
    const Bounds bounds = f.bar->myBarRenderer->bounds();
    EXPECT_NEAR(bounds.max().y, c.top, 1e-4f) << c.orthographicSize;
  }
}

TEST(CharacterBar, ACharacterCarriedOverTheBarMakesRoomAndTakesThePointItIsDroppedOn) {
  TestWorld tw;
  CharacterFixture f(tw);
  // Point 1 is the gap. Hovering over point 3 makes room by moving B from 2 to 1 and C from 3 to
  // 2, while A and D, outside that stretch, stay.
  CharacterManager* standing[] = {&f.inBar("A", 0), nullptr, &f.inBar("B", 2), &f.inBar("C", 3),
                                  &f.inBar("D", 4)};
  auto& eve = f.inRoom("Eve", {3, 1});
  tw.frames(1);
  f.openBar();
  const Vec2 overPoint3{2, -6};
  f.room.touchDown({3, 1});
  f.room.moveTo(overPoint3);
  tw.seconds(0.3);
  EXPECT_EQ(standing[0]->transform().parent(), &f.standingPoint(0));
  EXPECT_EQ(standing[2]->transform().parent(), &f.standingPoint(1));
  EXPECT_EQ(standing[3]->transform().parent(), &f.standingPoint(2));
  EXPECT_EQ(standing[4]->transform().parent(), &f.standingPoint(4));
  EXPECT_EQ(f.standingPoint(3).childCount(), 0);
  EXPECT_NEAR(standing[2]->transform().localPosition().x, 0, 1e-4f);  // slid onto its new point

  f.room.release();
  tw.seconds(0.3);
  EXPECT_EQ(eve.transform().parent(), &f.standingPoint(3));
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_TRUE(eve.isInCharacterBar);
  EXPECT_EQ(eve.transform().localScale(), Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(eve.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Character_Layer");
}

// Distance picks among the free points and the lower index wins a tie. From x 1.2 point 3 at x 2
// is 0.8 away and wins; once it is taken, point 2 at x 0 is next with 1.2. From x -1 points 1 and
// 2 tie. A full bar also gives 0, so the result alone does not tell it from a free point 0.
TEST(CharacterBar, TheNearestFreeStandingPointIsPointZeroOnAFullBar) {
  struct Case {
    std::vector<int> occupied;
    Vec2 at;
    int expected;
  } cases[] = {{{}, {1.2f, -6}, 3},          {{3}, {1.2f, -6}, 2},        {{0, 1, 2, 3, 4}, {3.9f, -6}, 0},
               {{0, 1, 2, 3, 4}, {7, 2}, 0}, {{0, 1, 3, 4}, {-20, 0}, 2}, {{}, {-1, -6}, 1}};
  for (const auto& c : cases) {
    TestWorld tw;
    CharacterFixture f(tw);
    for (int i : c.occupied) f.inBar("C" + std::to_string(i), i);
    auto& eve = f.inRoom("Eve", c.at);
    EXPECT_EQ(f.bar->FindTheNearestChild_WithoutParent(eve.transform()), c.expected) << c.at.x;
  }
}

TEST(CharacterBar, DroppedOntoTheBarACharacterLetsGoOfEverythingItHolds) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& eve = f.inRoom("Eve", {3, 1});
  auto& cup = f.holdable("Cup", {-2, -3.5f}, eve);
  auto& glasses = f.holdable("Glasses", {-3, -3.5f}, eve);
  auto& hat = f.holdable("Hat", {-4, -3.5f}, eve);
  tw.frames(1);
  f.putOn(cup, *eve.arrayOfHands[0]);
  f.putOn(glasses, *eve.eye);
  f.putOn(hat, *eve.head);
  f.openBar();
  f.room.drag({3, 1}, {-2.3f, -6});
  tw.seconds(0.3);
  EXPECT_EQ(eve.transform().parent(), &f.standingPoint(1));
  for (Interactable* held : {&cup, &glasses, &hat}) {
    EXPECT_EQ(held->transform().parent(), nullptr) << held->gameObject().name;
    EXPECT_NEAR(held->transform().position().y, -3.5f, 1e-4f) << held->gameObject().name;
  }
  EXPECT_FALSE(eve.arrayOfHands[0]->gameObject().activeSelf());
  EXPECT_FALSE(eve.arrayOfHands[1]->gameObject().activeSelf());
}

TEST(CharacterBar, AnOrdinaryThingDroppedOnTheBarGoesBackToItsStart) {
  TestWorld tw;
  CharacterFixture f(tw);
  auto& cup = [&]() -> Interactable& {
    auto batch = f.room.batch();
    return f.room.item("Cup", {-2, -3.5f});
  }();
  tw.frames(1);
  f.openBar();
  f.room.drag({-2, -3.5f}, kEmptyBar);
  tw.seconds(0.6);
  EXPECT_EQ(cup.transform().position(), Vec3(-2, -3.5f, 0));
  EXPECT_EQ(cup.transform().parent(), nullptr);
  EXPECT_NE(cup.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
}

TEST(CharacterBar, AFingerSlidesTheOpenBarWithinItsLimits) {
  // A 30-unit bar under a view 17.8 units wide slides at most 6.11 units either way.
  const float limit = 15 - 5.0f * 1280 / 720;
  // From x -7 to -6 the bar follows by 1 and both arrows show. From -7 to 7 the finger travels 14
  // but the bar stops at 6.11 with its left end in view, so the left arrow goes. The third case
  // mirrors this.
  struct Case {
    float from, to;
    float expected;
    bool left, right;
  } cases[] = {{-7, -6, 1, true, true}, {-7, 7, limit, false, true}, {7, -7, -limit, true, false}};
  for (const auto& c : cases) {
    TestWorld tw;
    CharacterFixture f(tw);
    auto& left = tw->createObject("LeftArrow");
    auto& right = tw->createObject("RightArrow");
    f.bar->leftButton = left;
    f.bar->rightButton = right;
    tw.frames(1);
    f.openBar();
    f.room.touchDown({c.from, -6.5f});
    f.room.moveTo({c.to, -6.5f});
    EXPECT_NEAR(barX(f), c.expected, 1e-3f) << c.to;
    EXPECT_EQ(left.activeSelf(), c.left) << c.to;
    EXPECT_EQ(right.activeSelf(), c.right) << c.to;
    f.room.release();
  }
}

TEST(CharacterBar, TheArrowsSlideTheBarOneStandingPointAtATime) {
  TestWorld tw;
  CharacterFixture f(tw);
  tw.frames(1);
  f.bar->ScrollByOnePoint(1);
  EXPECT_EQ(barX(f), 0);  // closed: nothing moves
  f.openBar();
  f.bar->ScrollByOnePoint(1);
  EXPECT_NEAR(barX(f), -2, 1e-4f);  // the points on the right come into view
  f.bar->ScrollByOnePoint(-1);
  f.bar->ScrollByOnePoint(-1);
  EXPECT_NEAR(barX(f), 2, 1e-4f);
  // The bar stands at 2 and five more steps of 2 would take it to 12, but the arrows keep to the
  // same limit as the finger, about 6.11.
  for (int i = 0; i < 5; ++i) f.bar->ScrollByOnePoint(-1);
  EXPECT_NEAR(barX(f), 15 - 5.0f * 1280 / 720, 1e-3f);
}

TEST(CharacterBar, WithScrollingOffANarrowBarStretchesToTheViewAndStaysPut) {
  TestWorld tw;
  CharacterFixture f(tw, 10);
  f.bar->isScrollingOff = true;
  tw.frames(1);
  auto& sprite = *f.bar->myBarRenderer;
  EXPECT_EQ(sprite.drawMode, SpriteDrawMode::Sliced);
  EXPECT_NEAR(sprite.bounds().size.x, 2 * 5.0f * 1280 / 720, 1e-3f);  // exactly the view's width
  f.openBar();
  f.room.touchDown(kEmptyBar);
  f.room.moveTo(kEmptyBar + Vec2{3, 0});
  EXPECT_NEAR(barX(f), 0, 1e-4f);
  f.room.release();
}
