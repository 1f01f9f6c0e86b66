/*
 * Follows a draggable thing from its drop to its resting place. The drop looks for a permitted
 * area with a free point, then for ground, and failing both the thing goes back to where it came
 * from. Many outcomes include a flight, so the tests look at the state right after the release and
 * again once time has passed; in between, the sorting layer and the lock on a receiving character
 * differ from their final values. Scenes are built inside a batch, and a thing is tied to the
 * areas it may use through arrayOfAreasToCollideWith.
 */
#include "world/interactable.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/character_manager.h"
#include "world/placing_object_data.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
constexpr Vec2 kSky{-6, 3};  // nothing there, nothing below

// Positions reached by a flight are compared by distance, with a tolerance of a thousandth of a
// unit.
void expectNear(const Vec3& a, const Vec3& b, const std::string& what = "") {
  EXPECT_LT(glm::distance(a, b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

SpriteRenderer& spriteOf(const Interactable& i) {
  return *i.gameObject().getComponent<SpriteRenderer>();
}

struct DropTest : ::testing::Test {
  // Must stay declared before room, which is built from it.
  TestWorld tw;
  RoomFixture room{tw};

  // An item that may be placed on the given areas.
  Interactable& item(const std::string& name, Vec2 at, std::initializer_list<PlacingObjectData*> areas = {},
                     int order = 0) {
    auto& i = room.item(name, at, order);
    for (auto* a : areas)
      i.arrayOfAreasToCollideWith.emplace_back(a->gameObject().getComponent<Collider2D>());
    return i;
  }
  // Drag from `from` to `to`, then let the drop and any flight finish.
  void dropAt(Vec2 from, Vec2 to, double after = 0.6) {
    room.drag(from, to);
    tw.seconds(after);
  }
};
}  // namespace

TEST(InteractableDrop, GoesToTheNearestFreePointAndTheLowerIndexOnEqualDistances) {
  // The points lie at x -2, 0 and 2. At x 1, points 1 and 2 are both 1 away and index 1 wins. With
  // the middle point occupied, x 0.2 is 1.8 from point 2 and 2.2 from point 0, so point 2 wins.
  struct Case {
    Vec2 at;
    int occupied;  // -1: all free
    int expected;
  } cases[] = {
      {{1.8f, 0.2f}, -1, 2}, {{1, 0}, -1, 1}, {{-1, 0}, -1, 0}, {{0.2f, 0}, 1, 2}, {{-0.1f, 0}, 1, 0}};
  for (const auto& c : cases) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* cup;
    PlacingObjectData* shelf;
    {
      auto batch = room.batch();
      shelf = &room.area("Shelf", {0, 0}, {6, 1}, {{-2, 0}, {0, 0}, {2, 0}});
      if (c.occupied >= 0) tw->createObject("Occupant", shelf->arrayOfPoints[c.occupied].get());
      cup = &room.item("Cup", {0, -3});
      cup->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
    }
    room.drag({0, -3}, c.at);
    EXPECT_EQ(spriteOf(*cup).sortingLayerName, "Drag_Layer");  // flying in over the room
    tw.seconds(0.3);
    Transform* point = shelf->arrayOfPoints[c.expected].get();
    EXPECT_EQ(cup->transform().parent(), point) << c.at.x;
    EXPECT_EQ(cup->transform().position(), point->position()) << c.at.x;
    EXPECT_EQ(spriteOf(*cup).sortingLayerName, "Default");
    EXPECT_EQ(cup->lastInteractedWithObject.get(), &shelf->gameObject());
    EXPECT_TRUE(tw.logged("Object is dragged inside an area"));
  }
}

TEST_F(DropTest, ADropOntoItsOwnPointKeepsItButAfterADragTheNearestFreePointWins) {
  PlacingObjectData* shelf;
  Interactable* cup;
  {
    auto batch = room.batch();
    shelf = &room.area("Shelf", {0, 0}, {6, 1}, {{-2, 0}, {0, 0}, {2, 0}});
    cup = &item("Cup", {0, -3}, {shelf});
  }
  dropAt({0, -3}, {1.9f, 0});
  Transform* p0 = shelf->arrayOfPoints[0].get();
  Transform* p2 = shelf->arrayOfPoints[2].get();
  ASSERT_EQ(cup->transform().parent(), p2);
  cup->transform().setPosition({-1.9f, 0, 0});  // still the child of point 2
  // Called without a drag, so the cup still counts as standing on point 2 and returns there,
  // although point 0 is just 0.1 away. The drag that follows ends that hold, and the nearest free
  // point wins.
  cup->InteractedWith();
  tw.seconds(0.3);
  EXPECT_EQ(cup->transform().parent(), p2);
  EXPECT_EQ(cup->transform().position(), p2->position());
  dropAt({2, 0}, {-1.9f, 0});
  EXPECT_EQ(cup->transform().parent(), p0);
}

TEST(InteractableDrop, AFullAreaIsPassedOverToTheGroundOrBackToTheStart) {
  for (bool floor : {true, false}) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* cup;
    {
      auto batch = room.batch();
      auto& shelf = room.area("Shelf", {0, 0}, {2, 1}, {{0, 0}});
      tw->createObject("Occupant", shelf.arrayOfPoints[0].get());
      if (floor) room.ground("Floor", {0, -4}, {40, 1});
      cup = &room.item("Cup", {-6, -2});
      cup->arrayOfAreasToCollideWith.emplace_back(shelf.gameObject().getComponent<Collider2D>());
    }
    // The shelf's one point is occupied, so the cup passes it by. With a floor it ends below the
    // release point at the floor's height, y -4; without one it flies back to its start.
    room.drag({-6, -2}, {0.2f, 0});
    tw.seconds(0.6);
    EXPECT_EQ(cup->transform().parent(), nullptr);
    expectNear(cup->transform().position(), floor ? Vec3(0.2f, -4, 0) : Vec3(-6, -2, 0),
               floor ? "floor" : "none");
    EXPECT_EQ(cup->isOnGround, floor);
    EXPECT_EQ(spriteOf(*cup).sortingLayerName, floor ? "Default_Layer" : "Default");
  }
}

TEST_F(DropTest, TrashFliesOnTheDefaultLayerShrinksAndComesBackAtTheStart) {
  Interactable* peel;
  {
    auto batch = room.batch();
    auto& bin = room.area("Bin", {3, 0}, {1, 1}, {{0, 0}});
    bin.gameObject().tag = "trash";
    bin.isTouchedObjectReset = true;
    peel = &item("Peel", {-3, -2}, {&bin});
  }
  room.drag({-3, -2}, {3, 0});
  // Checked right after the release: the shrinking has begun, and the layer differs from the
  // Drag_Layer used for flights onto a shelf.
  EXPECT_EQ(spriteOf(*peel).sortingLayerName, "Default_Layer");
  EXPECT_LT(peel->transform().localScale().x, 1);
  tw.seconds(0.3);
  // The trip through the bin must leave no trace. Without the reset of parent, scale and layer the
  // peel would come back small or still attached to the bin.
  EXPECT_EQ(peel->transform().parent(), nullptr);
  EXPECT_EQ(peel->transform().position(), Vec3(-3, -2, 0));
  EXPECT_EQ(peel->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(spriteOf(*peel).sortingLayerName, "Default");
}

TEST_F(DropTest, AHandHoldsItsCharacterStillForTheFlightAndResortsTheGroundOnArrival) {
  Interactable *kid, *apple, *high, *low;
  {
    auto batch = room.batch();
    kid = &room.item("Kid", {4, -2});
    auto& hand = room.area("Hand", {4.5f, -2}, {0.6f, 0.6f}, {{0, 0}});
    hand.gameObject().tag = "handObject";
    // The hand is a child of the kid, so carrying the kid would move the flight's target. Dragging
    // the kid is therefore off until the apple arrives.
    hand.gameObject().transform().setParent(&kid->transform());
    hand.character = &kid->gameObject();
    apple = &item("Apple", {-4, 0}, {&hand});
    high = &room.item("High", {-3, -1});
    low = &room.item("Low", {-3, -3});
    high->isOnGround = low->isOnGround = true;
  }
  tw.frames(1);
  spriteOf(*low).sortingOrder = 0;  // out of order until the next ground sort
  room.drag({-4, 0}, {4.5f, -2});
  EXPECT_FALSE(kid->isAllowToDrag);
  tw.seconds(0.3);
  EXPECT_TRUE(kid->isAllowToDrag);
  // The arrival triggers the ground sort, which puts the lower thing one order in front of the
  // higher one.
  EXPECT_EQ(spriteOf(*low).sortingOrder, spriteOf(*high).sortingOrder + 1);
  EXPECT_EQ(apple->transform().parent()->gameObject().name, "P0");
}

TEST_F(DropTest, AHandFlightCutShortLetsTheCharacterGoAtTheNextDrop) {
  Interactable *kid, *apple;
  {
    auto batch = room.batch();
    kid = &room.item("Kid", {4, -2});
    auto& hand = room.area("Hand", {4.5f, -2}, {0.6f, 0.6f}, {{0, 0}});
    hand.gameObject().tag = "handObject";
    hand.character = &kid->gameObject();
    hand.isManualMode = true;
    hand.sortingOrderOfPlacingObject = 10;  // the apple draws above the kid, so it is picked mid-flight
    apple = &item("Apple", {-4, 0}, {&hand});
  }
  room.touchDown({-4, 0});
  room.moveTo({4.3f, -2});
  room.release();
  tw.seconds(0.1);  // dropped, flying
  const Vec3 midFlight = apple->transform().position();
  room.touchDown({midFlight.x, midFlight.y});
  // Catching the apple stops its flight, so the arrival that would release the kid does not come.
  // Waiting past the usual flight time shows this; the next drop, even one in the sky, has to let
  // the kid go.
  tw.seconds(0.5);
  EXPECT_FALSE(kid->isAllowToDrag);  // still carried: the flight never completes
  room.moveTo(kSky);
  room.release();
  tw.seconds(0.1);
  EXPECT_TRUE(kid->isAllowToDrag);
  EXPECT_EQ(apple->transform().position(), Vec3(-4, 0, 0));
}

TEST(InteractableDrop, GroundOnlyBelowSendsTheObjectBackWithoutGround) {
  // The rug lies at y -2 and the floor at y -4, both below the release at y 2. With groundOnly the
  // rug is passed over: the toy falls to the floor, or goes back to its start when there is none.
  // Without it the rug takes the toy at y -2.
  struct Case {
    bool groundOnly, floor;
    const char* endsOn;  // parent name, "" for a root object
    Vec3 position;
  } cases[] = {
      {true, false, "", {-6, -2, 0}},
      {true, true, "", {1, -4, 0}},
      {false, false, "Rug", {1, -2, 0}},
  };
  for (const auto& c : cases) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* toy;
    {
      auto batch = room.batch();
      auto& rug = room.area("Rug", {0, -2}, {4, 1});
      if (c.floor) room.ground("Floor", {0, -4}, {40, 1});
      toy = &room.item("Toy", {-6, -2});
      toy->arrayOfAreasToCollideWith.emplace_back(rug.gameObject().getComponent<Collider2D>());
      toy->DetectOnlyGroundWithinNothing = c.groundOnly;
    }
    room.drag({-6, -2}, {1, 2});
    tw.seconds(0.6);
    auto* parent = toy->transform().parent();
    EXPECT_EQ(parent ? parent->gameObject().name : "", c.endsOn);
    EXPECT_EQ(toy->transform().position(), c.position) << c.groundOnly << c.floor;
  }
}

TEST_F(DropTest, BelowAnAreaWithoutPointsItSlidesDownOntoTheArea) {
  Interactable* toy;
  PlacingObjectData* rug;
  {
    auto batch = room.batch();
    rug = &room.area("Rug", {0, -2}, {4, 1});
    rug->isManualMode = true;
    rug->sortingOrderOfPlacingObject = 12;
    toy = &item("Toy", {-6, -2}, {rug});
  }
  room.drag({-6, -2}, {1, 2});
  EXPECT_TRUE(tw.logged("We raycasted and get an area with points or nor.."));
  // The parent and the manual order 12 are set at the release, while the Drag_Layer lasts until
  // the slide is over. The x of 1 is kept, as there is no point to snap to.
  EXPECT_EQ(toy->transform().parent(), &rug->transform());
  EXPECT_EQ(spriteOf(*toy).sortingLayerName, "Drag_Layer");
  EXPECT_EQ(spriteOf(*toy).sortingOrder, 12);
  tw.seconds(0.6);
  EXPECT_EQ(toy->transform().position(), Vec3(1, -2, 0));
  EXPECT_EQ(spriteOf(*toy).sortingLayerName, "Default");
}

TEST_F(DropTest, BalloonsGoBackToWhereTheyWerePickedUpAlsoFromABin) {
  Interactable *balloon, *ball;
  {
    auto batch = room.batch();
    auto& bin = room.area("Bin", {7, -3}, {1, 1}, {{0, 0}});
    bin.gameObject().tag = "trash";
    bin.isTouchedObjectReset = true;
    balloon = &item("Balloon", {0, -2}, {&bin});
    balloon->gameObject().tag = "Balloon";
    ball = &room.item("Ball", {0, -4});
  }
  // The start is known by the end of this frame, so moving both afterwards makes start and pick-up
  // place differ. The balloon then returns to (2, 1), the ball to its start at (0, -4).
  tw.frames(1);
  balloon->transform().setPosition({2, 1, 0});
  ball->transform().setPosition({-2, 1, 0});
  dropAt({2, 1}, kSky);
  dropAt({-2, 1}, kSky);
  EXPECT_EQ(balloon->transform().position(), Vec3(2, 1, 0));
  EXPECT_EQ(ball->transform().position(), Vec3(0, -4, 0));
  balloon->transform().setPosition({-3, 2, 0});
  dropAt({-3, 2}, {7, -3});
  EXPECT_EQ(balloon->transform().parent(), nullptr);
  EXPECT_EQ(balloon->transform().position(), Vec3(-3, 2, 0));
}

TEST(InteractablePlacedEvent, IsRaisedOnlyWhenAFlightOntoAPointCompletes) {
  // An area without points, a flight interrupted by a touch and an area that plays an animation
  // raise no event. A listener can thus count on the thing having arrived by flight on the point
  // it is given.
  enum class Way { Flight, NoPoints, PickedUpMidFlight, AreaAnimation };
  for (Way way : {Way::Flight, Way::NoPoints, Way::PickedUpMidFlight, Way::AreaAnimation}) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* cup;
    PlacingObjectData* shelf;
    std::vector<std::string> placed;
    {
      auto batch = room.batch();
      shelf = way == Way::NoPoints ? &room.area("Shelf", {0, 0}, {2, 1})
                                   : &room.area("Shelf", {0, 0}, {2, 1}, {{0, 0}});
      shelf->OnObjectPlaced.subscribe(shelf->gameObject(),
                                      [&](Transform& p) { placed.push_back(p.gameObject().name); });
      cup = &room.item("Cup", {-6, -2});
      cup->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
      if (way == Way::AreaAnimation) {
        auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = "fill", .length = 1});
        cup->animationToTrigger = clip;
        shelf->gameObject().addComponent<Animator>().controller =
            std::make_shared<AnimatorController>(AnimatorController{.clips = {clip}});
      }
    }
    room.drag({-6, -2}, {0.5f, 0});
    if (way == Way::PickedUpMidFlight) {
      const Vec3 p = cup->transform().position();
      // Not released again, so the flight stays cut short for the rest of the case.
      room.touchDown({p.x, p.y});
    }
    if (way == Way::AreaAnimation) {
      // With a matching animation the cup sits on the point at once, without a flight, and the
      // area's animator plays the cup's clip.
      EXPECT_EQ(cup->transform().localPosition(), Vec3(0, 0, 0));
      EXPECT_EQ(shelf->gameObject().getComponent<Animator>()->currentClip()->name, "fill");
    }
    tw.seconds(0.5);
    EXPECT_EQ(placed, way == Way::Flight ? std::vector<std::string>{"P0"} : std::vector<std::string>{})
        << int(way);
    EXPECT_EQ(tw.logged("placed"), way == Way::Flight);
  }
}

TEST_F(DropTest, OnTheGroundItIsDepthSortedByItsHeight) {
  Interactable *rock, *pebble;
  {
    auto batch = room.batch();
    room.ground("Floor", {0, -3}, {40, 2});
    rock = &room.item("Rock", {-6, 4});
    pebble = &room.item("Pebble", {6, 4});
    pebble->DetectOnlyGroundWithinSomething = true;
  }
  // A height of -2.55 gives 25.5, of which the whole 25 counts; the pebble's -2.2 gives 22.
  dropAt({-6, 4}, {-1, -2.55f});
  EXPECT_TRUE(rock->isOnGround);
  EXPECT_EQ(spriteOf(*rock).sortingLayerName, "Default_Layer");
  EXPECT_EQ(spriteOf(*rock).sortingOrder, 360 + 25);  // half the screen height, less 10 per unit of height
  dropAt({6, 4}, {1, -2.2f});
  EXPECT_FALSE(pebble->isOnGround);  // sorted, but not taking part in the ground sort
  EXPECT_EQ(spriteOf(*pebble).sortingOrder, 360 + 22);
}

TEST(InteractableDrop, WithoutLookingDownItSettlesOntoTheNearestGroundBelowOrGoesBack) {
  for (bool floor : {true, false}) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* hat;
    {
      auto batch = room.batch();
      // Seen from the release at y 1, the ceiling at y 4 is nearest with 3 units but lies above.
      // Of the two grounds below, the one at y -4 must win over the one at y -40, although that
      // one is created first.
      if (floor) {
        room.ground("Far", {0, -40}, {40, 1});
        room.ground("Floor", {0, -4}, {40, 1});
        room.ground("Ceiling", {0, 4}, {40, 1});
      }
      hat = &room.item("Hat", {-6, -2});
      hat->isCheckDownwards = false;
    }
    room.drag({-6, -2}, {1, 1});
    tw.seconds(0.6);
    EXPECT_EQ(hat->transform().position(), floor ? Vec3(1, -4, 0) : Vec3(-6, -2, 0)) << floor;
    EXPECT_EQ(hat->transform().localScale().x, floor ? 0.4f : 1) << floor;  // keeps its carried scale
    EXPECT_EQ(hat->isOnGround, floor);
  }
}

TEST_F(DropTest, NearestGroundOnTheSpotIsTakenAtOnceAndNamesWhatItMet) {
  Interactable* hat;
  {
    auto batch = room.batch();
    hat = &room.item("Hat", {0, -4});
    room.ground("Floor", {0, -4}, {40, 1});
  }
  tw.frames(1);
  // Start-up lines are cleared so that the log holds just what the search met: the hat itself,
  // then the floor. No time is advanced afterwards, so standing on the floor must be settled
  // within the call.
  tw.clearLog();
  hat->DetectNearestGround(true);
  EXPECT_TRUE(hat->isOnGround);
  EXPECT_EQ(tw.logLines(), (std::vector<std::string>{"Hat", "Floor"}));
}

TEST(InteractableReset, GoesBackToWhereItStarted) {
  enum Start { OnAreaWithoutPoints, UnderARoot, OnAPoint, OnAFullArea, DeepInside };
  struct Case {
    Start start;
    const char* parent;
    Vec3 position;
  } cases[] = {
      {OnAreaWithoutPoints, "Basket", {1.5f, -1, 0}},
      {UnderARoot, "Box", {1.5f, -1, 0}},
      {OnAPoint, "P1", {2, -1, 0}},   // its own point taken meanwhile: the first free one
      {OnAFullArea, "", {2, -1, 0}},  // dropped from the last point, finds nothing, stays
      {DeepInside, "Drawer", {1, -1, 0}},
  };
  for (const auto& c : cases) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* sock;
    PlacingObjectData* shelf = nullptr;
    {
      auto batch = room.batch();
      GameObject* start = nullptr;
      switch (c.start) {
        case OnAreaWithoutPoints:
          start = &room.area("Basket", {1, -1}, {0.2f, 0.2f}).gameObject();
          break;
        case UnderARoot:
          start = &tw->createObject("Box");
          start->transform().setPosition({1, -1, 0});
          break;
        case OnAPoint:
        case OnAFullArea:
          shelf = &room.area("Shelf", {1, -1}, {0.2f, 0.2f}, {{0, 0}, {1, 0}});
          start = &shelf->arrayOfPoints[0]->gameObject();
          break;
        case DeepInside:
          start = &tw->createObject("Drawer", &tw->createObject("Cupboard").transform());
          start->transform().setPosition({1, -1, 0});
          break;
      }
      sock = &room.item("Sock", {1, -1}, 5, &start->transform());
      // Moves the sock half a unit away from its parent, so that a return to the parent's own
      // position would be noticed.
      if (c.start == OnAreaWithoutPoints || c.start == UnderARoot)
        sock->transform().setPosition({1.5f, -1, 0});
    }
    tw.frames(1);
    // On the shelf the sock starts at point 0, x 1, while those cases expect x 2. In the others
    // the place to grab it and the expected x are the same.
    room.drag({c.position.x == 2 ? 1 : c.position.x, -1}, kSky);
    if (shelf) {
      // A child makes point 0 count as taken, so ResetMe has to settle for point 1 at x 1 + 1 = 2.
      // With that one filled too, the sock ends there without a parent.
      tw->createObject("Other", shelf->arrayOfPoints[0].get());
      if (c.start == OnAFullArea) tw->createObject("Other", shelf->arrayOfPoints[1].get());
      sock->ResetMe();
    }
    auto* parent = sock->transform().parent();
    EXPECT_EQ(parent ? parent->gameObject().name : "", c.parent) << c.parent;
    EXPECT_EQ(sock->transform().position(), c.position) << c.parent;
    EXPECT_EQ(spriteOf(*sock).sortingLayerName, "Default") << c.parent;
    EXPECT_TRUE(sock->isAllowToDrag);
    EXPECT_EQ(tw.logged("Resetting Item Basket"), c.start == OnAreaWithoutPoints);
  }
}

TEST(InteractableDepthSort, ACharacterDrawsInFrontOfACharacterItStandsAgainst) {
  // At y -2 the height alone gives 360 + 20 = 380. A character 0.3 away with order 50 adds its 50,
  // giving 430; a plain thing at that distance, or a character 0.6 away, adds nothing.
  struct Case {
    bool neighbourIsCharacter;
    float distance;
    int lowest;
  } cases[] = {{true, 0.3f, 50 + 380}, {false, 0.3f, 380}, {true, 0.6f, 380}};
  for (const auto& c : cases) {
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* me;
    {
      auto batch = room.batch();
      // A character is an Interactable that is a CharacterManager.
      auto character = [&](const std::string& name, platform::Vec2 at, int order) -> Interactable& {
        GameObject& o = room.pickable(name, at, order);
        room.sorter.arrayOfInteractableObjects.emplace_back(o);
        o.tag = "Character";
        return o.addComponent<CharacterManager>();
      };
      if (c.neighbourIsCharacter)
        character("Other", {c.distance, -2}, 50);
      else
        room.item("Other", {c.distance, -2}, 50);
      me = &character("Me", {0, -2}, 0);
    }
    tw.frames(1);
    me->ChangeMySortingOrderAccordingToWorld();
    EXPECT_EQ(me->GetLowesetSortingOrder(), c.lowest) << c.neighbourIsCharacter << " " << c.distance;
  }
}

TEST(InteractableWiring, GroundedOrSoundingObjectsReportWhatTheSceneLacks) {
  TestWorld tw;
  {
    // The ground flag and the sound are set inside the batch, so they are in place when start-up
    // looks for the two managers that this scene, built without the room fixture, does not have.
    World::ActivationBatch batch(tw.world());
    GameObject& o = tw->createObject("Rock");
    o.addComponent<SpriteRenderer>();
    auto& rock = o.addComponent<Interactable>();
    rock.isOnGround = true;
    rock.tappingSound = tw->audio().makeClip("knock", std::vector<std::int16_t>(10, 0));
  }
  tw.frames(1);
  EXPECT_TRUE(tw.logged("Interactable on 'Rock' has sounds but the scene has no SoundManager"));
  EXPECT_TRUE(tw.logged("Interactable on 'Rock' stands on the ground but the scene has no SortOrderManager"));
  EXPECT_EQ(tw->find("Rock")->getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

TEST(InteractableDrop, AFullAreaOnTheFloorLeavesTheThingOnTheFloorDepthSorted) {
  // The floor is met first, then the full bin: the bin passed over must not take the floor away.
  for (bool binFirst : {false, true}) {
    SCOPED_TRACE(binFirst ? "bin met first" : "floor met first");
    TestWorld tw;
    RoomFixture room(tw);
    Interactable *cup, *plate;
    {
      auto batch = room.batch();
      PlacingObjectData* bin = nullptr;
      // Creation order decides which of the two overlapping colliders the drop meets first, and
      // both orders must give the same result.
      if (binFirst) bin = &room.area("Bin", {2, -3}, {1, 1}, {{0, 0}});
      room.ground("Floor", {0, -3}, {40, 2});
      if (!binFirst) bin = &room.area("Bin", {2, -3}, {1, 1}, {{0, 0}});
      bin->gameObject().tag = "trash";
      tw->createObject("Peel", bin->arrayOfPoints[0].get());
      cup = &room.item("Cup", {-6, -3});
      cup->arrayOfAreasToCollideWith.emplace_back(bin->gameObject().getComponent<Collider2D>());
      plate = &room.item("Plate", {-8, -2.5f});
    }
    room.drag({-6, -3}, {2, -3});
    tw.seconds(0.6);
    EXPECT_EQ(cup->transform().parent(), nullptr);
    expectNear(cup->transform().position(), {2, -3, 0});
    EXPECT_TRUE(cup->isOnGround);
    EXPECT_EQ(spriteOf(*cup).sortingLayerName, "Default_Layer");
    // Standing lower than the plate, the cup is drawn in front of it by the room's depth sort.
    plate->isOnGround = true;
    room.sorter.SortItems();
    EXPECT_GT(spriteOf(*cup).sortingOrder, spriteOf(*plate).sortingOrder);
  }
}

TEST_F(DropTest, EachBalloonGoesBackToItsOwnPickUpPoint) {
  Interactable* balloon;
  PlacingObjectData* bin;
  {
    auto batch = room.batch();
    bin = &room.area("Bin", {7, -3}, {1, 1}, {{0, 0}});
    bin->gameObject().tag = "trash";
    bin->isTouchedObjectReset = true;
    balloon = &item("Balloon", {-3, 2}, {bin});
    balloon->gameObject().tag = "Balloon";
    room.item("Ball", {0, -4});
  }
  // Sent back by the bin while another thing has been picked up meanwhile.
  room.drag({-3, 2}, {7, -3});
  // The ball is picked up at (0, -4) before the balloon's trip through the bin is over. A pick-up
  // place shared between things would now send the balloon there instead of to (-3, 2).
  room.touchDown({0, -4});
  tw.seconds(0.4);
  room.release();
  tw.seconds(0.3);
  EXPECT_EQ(balloon->transform().parent(), nullptr);
  expectNear(balloon->transform().position(), {-3, 2, 0}, "balloon after the bin");
  // Never picked up, it goes back to where it stands at the start, not to the last pick-up.
  Interactable* second;
  {
    auto batch = room.batch();
    second = &item("Balloon2", {4, 3});
    second->gameObject().tag = "Balloon";
  }
  tw.frames(1);
  room.drag({0, -4}, kSky);
  tw.seconds(0.6);
  // Carrying the ball has just set another pick-up place, (0, -4). A balloon that was not carried
  // must still go by its own starting position, (4, 3).
  second->ResetMe();
  expectNear(second->transform().position(), {4, 3, 0}, "balloon never carried");
}
