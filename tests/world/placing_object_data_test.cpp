/*
 * Checks the areas on which objects are put down: the drawing order and layer they hand out, their
 * set-up, the renumbering of their contents, the placed event and the sound of a landing. Most
 * tests wire an area inside a batch and then ask it directly. The sound test drags a cup onto a
 * shelf instead, because the choice between the area's sounds and the object's own is made in the
 * course of a drop. It reads the result from the recording audio backend.
 */
#include "world/placing_object_data.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
struct AreaTest : ::testing::Test {
  TestWorld tw;
  RoomFixture room{tw};
};

// Passing true includes inactive children. The object's own sprite comes before those of its
// children, which is the order the expected lists rely on.
std::vector<int> ordersOf(const GameObject& o) {
  std::vector<int> orders;
  for (auto* s : o.getComponentsInChildren<SpriteRenderer>(true)) orders.push_back(s->sortingOrder);
  return orders;
}
}  // namespace

TEST_F(AreaTest, SortingOrderAndLayerFollowTheReferenceSpriteUnlessManual) {
  PlacingObjectData *table, *manual;
  SpriteRenderer* furniture;
  {
    auto batch = room.batch();
    GameObject& desk = tw->createObject("Desk");
    furniture = &desk.addComponent<SpriteRenderer>();
    furniture->sortingLayerName = "Default_Layer";
    furniture->sortingOrder = 7;
    table = &room.area("Table", {0, 0}, {2, 1});
    // The reference is assigned after the area has been made, so the batch must still be open here
    // for the enabling step to find it.
    table->objectForReference_SP = furniture;
    manual = &room.area("Manual", {3, 0}, {2, 1});
    manual->objectForReference_SP = furniture;
    manual->isManualMode = true;
    manual->sortingOrderOfPlacingObject = 2;
    manual->sortingLayerNameOfPlacingObject = "Drag_Layer";
  }
  // One above the furniture: 7 + 1 = 8.
  EXPECT_EQ(table->sortingOrderOfPlacingObject, 8);  // taken when enabled
  furniture->sortingOrder = 20;
  // The order is worked out again on request, 20 + 1 = 21, so an area follows furniture whose
  // order changes later.
  EXPECT_EQ(table->getSortingOrderToPlace(), 21);
  EXPECT_EQ(table->getSortingLayerNameToPlace(), "Default_Layer");
  // The manual area has the same reference sprite but ignores it and keeps its own 2 and layer.
  EXPECT_EQ(manual->getSortingOrderToPlace(), 2);
  EXPECT_EQ(manual->getSortingLayerNameToPlace(), "Drag_Layer");
}

TEST_F(AreaTest, SetUpTakesChildrenAsPointsMakesATriggerAndReportsMissingWiring) {
  PlacingObjectData *shelf, *hand;
  {
    auto batch = room.batch();
    shelf = &room.area("Shelf", {0, 0}, {2, 1}, {{-0.5f, 0}});
    tw->createObject("Extra", &shelf->transform());
    shelf->isAutoGet = true;
    hand = &room.area("Hand", {3, 0}, {1, 1});
    hand->gameObject().tag = "handObject";
    tw->createObject("Bare").addComponent<PlacingObjectData>();
  }
  tw.frames(1);
  // The point the shelf was given stays first and the extra child is added behind it. A list that
  // took in the first point again would hold three.
  ASSERT_EQ(shelf->arrayOfPoints.size(), 2u);
  EXPECT_EQ(shelf->arrayOfPoints[1]->gameObject().name, "Extra");
  EXPECT_TRUE(shelf->myCollider2D->isTrigger());
  EXPECT_TRUE(tw.logged("PlacingObjectData on 'Bare' has no 2D collider; nothing can be placed there"));
  EXPECT_TRUE(tw.logged("PlacingObjectData on 'Hand': hand area without its character"));
}

TEST_F(AreaTest, ReNumberingSkipsTheHighestAndCountsOnThroughTheSprites) {
  PlacingObjectData* tray;
  std::vector<Interactable*> items;
  {
    auto batch = room.batch();
    tray = &room.area("Tray", {0, 0}, {4, 4});
    tray->isManualMode = true;
    tray->sortingOrderOfPlacingObject = 10;
    // Created out of height order on purpose: items[0] is at y -1, items[1] at 1 and items[2] at
    // 0. A result that followed creation order would fail.
    for (float y : {-1.f, 1.f, 0.f}) {
      auto& i = room.item("I" + std::to_string(int(y)), {y, y}, 0, &tray->transform());
      tw->createObject("Part", &i.transform()).addComponent<SpriteRenderer>();
      items.push_back(&i);
    }
  }
  tray->SortItemsAccordingToPlacingObject();
  EXPECT_EQ(ordersOf(items[1]->gameObject()), (std::vector<int>{0, 0}));  // highest: untouched
  // Numbering starts at 10 + 1 = 11 and goes from higher to lower items. Each has two sprites and
  // uses up two numbers, so the middle one gets 11 and 12 and the lowest 13 and 14, drawn in
  // front.
  EXPECT_EQ(ordersOf(items[2]->gameObject()), (std::vector<int>{11, 12}));
  EXPECT_EQ(ordersOf(items[0]->gameObject()), (std::vector<int>{13, 14}));
}

TEST_F(AreaTest, PlacedEventIsLoggedOnlyWithSubscribers) {
  auto& area = room.area("Shelf", {0, 0}, {2, 1}, {{0, 0}});
  area.PlayObjectPlacedEvent(*area.arrayOfPoints[0]);
  EXPECT_FALSE(tw.logged("placed"));
  Transform* got = nullptr;
  area.OnObjectPlaced.subscribe(area.gameObject(), [&](Transform& p) { got = &p; });
  area.PlayObjectPlacedEvent(*area.arrayOfPoints[0]);
  EXPECT_TRUE(tw.logged("placed"));
  // The subscriber receives the very point that was passed in, not a copy of it.
  EXPECT_EQ(got, area.arrayOfPoints[0].get());
}

TEST(PlacingSound, TheAreasSoundsComeFirstThenTheObjectsOwn) {
  struct Case {
    // The loop flag counts only together with the sounds of the same owner: in the first case the
    // cup's flag is set, but the area's sound wins and plays once. Sounds that play once come from
    // the shared SoundManager, looping ones from the owner's own source.
    bool areaSounds, areaLoops, ownSounds, ownLoops;
    const char* clip;
    const char* source;  // object whose audio source plays it
    bool loop;
  } cases[] = {
      {true, false, true, true, "area", "SoundManager", false},
      {true, true, true, true, "area", "Shelf", true},
      {false, false, true, false, "own", "SoundManager", false},
      {false, false, true, true, "own", "Cup", true},
      {false, false, false, false, nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    // A fresh world for each case, so that the recorded starts belong to that case alone.
    TestWorld tw;
    RoomFixture room(tw);
    Interactable* cup;
    {
      auto batch = room.batch();
      auto& shelf = room.area("Shelf", {0, 0}, {2, 1}, {{0, 0}});
      auto clip = [&](const char* name) {
        return tw->audio().makeClip(name, std::vector<std::int16_t>(44100, 0));
      };
      if (c.areaSounds) shelf.arrayOfObjectPlacedSounds = {clip("area")};
      shelf.isLoopType = c.areaLoops;
      cup = &room.item("Cup", {-6, -2});
      cup->arrayOfAreasToCollideWith.emplace_back(shelf.gameObject().getComponent<Collider2D>());
      if (c.ownSounds) cup->arrayOfObjectPlacedSounds = {clip("own")};
      cup->isLoopType = c.ownLoops;
    }
    room.drag({-6, -2}, {0, 0});
    auto starts = tw->audio().recording()->starts();
    // Must be fatal, because starts[0] is read below.
    ASSERT_EQ(starts.size(), c.clip ? 1u : 0u);
    if (!c.clip) continue;
    EXPECT_EQ(starts[0].clip, c.clip);
    EXPECT_EQ(starts[0].source, c.source);
    EXPECT_EQ(starts[0].loop, c.loop);
    if (c.ownLoops && !c.areaSounds) {  // a new pick-up stops the object's own loop
      tw.seconds(0.3);
      room.touchDown({0, 0});
      // A loop does not run out by itself, so silence here means that the pick-up stopped it; the
      // clip is taken off the source as well.
      EXPECT_TRUE(tw->audio().recording()->voices().empty());
      EXPECT_FALSE(cup->myAudioSource->clip());
    }
  }
}
