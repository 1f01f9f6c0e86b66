/*
 * Simulated touches go into a small room, and the checks read what the mover picked, which tap
 * handlers ran, and where the carried item ended up. The usual path is to build objects inside a
 * batch scope, close it, touch down, move, release, and then let 0.1 s pass. That wait matters
 * because a release settles 0.05 s later, so checks made before it see the item still held. Tap
 * handlers write to one shared log, while the selected item, the camera hold and the character
 * event are statics that belong to no single world.
 */
#include "world/item_mover.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "support/room_fixture.h"
#include "world/attacher_drag.h"
#include "world/camera_hold.h"
#include "world/sort_order_script.h"
#include "world/tap_activity.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
// Outlives a single test and a single table row, so the fixture clears it in SetUp, and plain
// tests that compare it clear it at the top of their loops.
std::vector<std::string> tapCalls;

// The number makes each instantiation a distinct component type, so each can have its own
// registration row, and it also labels the log entries.
template <int Id>
class TestTap : public Behaviour, public TapActivity {
  PLATFORM_COMPONENT(TestTap)
 public:
  void StartActivity() override { tapCalls.push_back("start " + std::to_string(Id)); }
  void StopActivity() override { tapCalls.push_back("stop " + std::to_string(Id)); }
};
// Rows shaped like the room's: remembered, not remembered, started late but released first, and
// released only (never started).
TapActivityRegistration<TestTap<1>> rowRemembered("TestTap1", 3, 3, true);
// Of the two orders, 7 is for starting and 5 for releasing. With false as the last argument a
// touch logs "start 2" and no stop follows.
TapActivityRegistration<TestTap<2>> rowNotRemembered("TestTap2", 7, 5, false);
// Start order 12 loses to the 7 of TestTap2 and the 3 of TestTap1, but release order 1 comes
// before TestTap1's 3. An object holding 1 and 3 therefore logs "start 1" and then "stop 3".
TapActivityRegistration<TestTap<3>> rowReleasedFirst("TestTap3", 12, 1, true);
// Start order 0 keeps the row out of starting, so a touch on such an object falls through to an
// ordinary drag.
TapActivityRegistration<TestTap<4>> rowReleaseOnly("TestTap4", 0, 20, true);

// Puts a prepared item under the finger and picks it up from inside its StartActivity.
class TestGenerator : public Behaviour, public TapActivity {
  PLATFORM_COMPONENT(TestGenerator)
 public:
  // Must be set before the generator is touched, because StartActivity dereferences it unchecked.
  Ref<GameObject> made;
  void StartActivity() override {
    tapCalls.push_back("generate");
    // The move has to come before the nested pick: the item starts far away, and the pick looks
    // under the finger.
    made->transform().setPosition(transform().position());
    // Re-enters the mover while its outer OnTouchBegin is still running this activity, so one
    // touch leaves both a tapped generator and a carried item.
    ItemMover::instance->OnTouchBegin(world().input().mousePosition());
  }
  void StopActivity() override { tapCalls.push_back("stop generator"); }
};
TapActivityRegistration<TestGenerator> rowGenerator("TestGenerator", 12, 6, true);

// Stands in for a thread attacher through the picker's seam.
class StandInAttacher : public Interactable, public AttacherDrag {
  PLATFORM_COMPONENT(StandInAttacher)
 public:
  Ref<GameObject> thread;
  GameObject* dragThread() const override { return thread.get(); }
  // The order is min x, max x, min y, max y: a finger at (3, 2) puts the attacher at (1, 0), and
  // one at (-4, -4) puts it at (-1, -2).
  Limits dragLimits() const override { return {-1, 1, -2, 0}; }
};

// The samples are all zero; the tests tell clips apart by name in the recording.
AudioClipRef silentClip(World& w, const std::string& name) {
  return w.audio().makeClip(name, std::vector<std::int16_t>(4410, 0));
}

// The order of the names matters: the pick-up tests expect the first one to be playing afterwards.
std::shared_ptr<const AnimatorController> controllerOf(std::vector<std::string> clipNames) {
  auto controller = std::make_shared<AnimatorController>();
  for (auto& name : clipNames)
    controller->clips.push_back(
        std::make_shared<AnimationClip>(AnimationClip{.name = name, .length = 1, .loop = true}));
  return controller;
}

// The room is built from the world, so tw must stay declared before it; members are initialised in
// declaration order.
struct ItemMoverTest : ::testing::Test {
  TestWorld tw;
  RoomFixture room{tw};
  void SetUp() override { tapCalls.clear(); }
};
}  // namespace

TEST(ItemMoverPicking, HighestOrderWinsTiesGoToTheOneDrawnInFrontAndMinus100IsTheFloor) {
  struct Case {
    const char* what;
    std::vector<int> orders;            // overlapping items at the touch, in creation order
    int picked;                         // index, -1 for none
    // In the row with three orders of 2, the last item is on the back layer and drops out. The
    // first two still tie on Default_Layer, and the later of them, index 1, wins.
    std::vector<std::string> layers{};  // sorting layer of each item; "Default" when not given
  } cases[] = {
      {"higher order", {3, 7}, 1},
      // A later renderer draws in front of an earlier one of the same layer and order.
      {"equal orders", {5, 5}, 1},
      {"equal orders, the earlier on a front layer", {5, 5}, 0, {"Drag_Layer", "Default"}},
      {"equal orders, the later on a back layer",
       {2, 2, 2},
       1,
       {"Default_Layer", "Default_Layer", "Default"}},
      {"a higher order behind beats a tie in front", {4, 3}, 0, {"Default", "Drag_Layer"}},
      {"at the floor", {-100}, -1},
      {"below the floor", {-150, -101}, -1},
      {"just above it", {-100, -99}, 1},
      {"negative orders", {-20, -40}, 0},
  };
  for (const auto& c : cases) {
    // A new world for each row keeps items of earlier rows from lying under the same touch.
    TestWorld tw;
    RoomFixture room(tw);
    std::vector<GameObject*> items;
    {
      auto batch = room.batch();
      for (size_t i = 0; i < c.orders.size(); ++i) {
        // Items sit 0.05 apart, close enough that they all overlap at the touched origin while
        // their positions still differ.
        auto& item = room.item("I" + std::to_string(i), {0.05f * i, 0}, c.orders[i]);
        if (!c.layers.empty())
          item.gameObject().getComponent<SpriteRenderer>()->sortingLayerName = c.layers[i];
        items.push_back(&item.gameObject());
      }
    }
    room.touchDown({0, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), c.picked < 0 ? nullptr : items[c.picked]) << c.what;
  }
}

// A part drawn on top of its thing (a padlock on a character) ties with it, as the thing counts
// the part's sprite as its own: the part is taken, whichever collider the query meets first.
TEST(ItemMoverPicking, APartDrawnOnTopOfItsThingWinsTheTieWithIt) {
  // Both creation orders are run, so the result cannot hang on which collider was made first.
  for (bool partMadeFirst : {true, false}) {
    SCOPED_TRACE(partMadeFirst);
    tapCalls.clear();
    TestWorld tw;
    RoomFixture room(tw);
    {
      auto batch = room.batch();
      auto makePart = [&]() -> GameObject& {
        GameObject& part = tw->createObject("Part");
        part.addComponent<SpriteRenderer>().sortingOrder = 9;
        part.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
        part.addComponent<SortOrderScript>();
        // This row is not remembered, so the expected log is a lone "start 2". A pick of the thing
        // instead would leave the log empty and select the thing.
        part.addComponent<TestTap<2>>();
        return part;
      };
      GameObject* part = partMadeFirst ? &makePart() : nullptr;
      auto& thing = room.item("Thing", {0, 0}, 5);
      if (!part) part = &makePart();
      // Parenting waits until here because in one of the two orders the part exists before the
      // thing does.
      part->transform().setParent(&thing.transform(), false);
    }
    room.touchDown({0, 0});
    EXPECT_EQ(tapCalls, std::vector<std::string>{"start 2"});
    EXPECT_FALSE(ItemMover::selectedItem);
  }
}

TEST_F(ItemMoverTest, OnlySortOrderScriptsArePickedAndInactiveSpritesCount) {
  GameObject* behind;
  {
    auto batch = room.batch();
    behind = &room.item("Behind", {0, 0}, 4).gameObject();
    room.item("Front", {0, 0}, 3);
    GameObject& hidden = tw->createObject("HiddenPart", &behind->transform());
    hidden.addComponent<SpriteRenderer>().sortingOrder = 9;
    hidden.setActive(false);
    GameObject& unpickable = tw->createObject("Decoration");  // drawn on top, no SortOrderScript
    unpickable.addComponent<SpriteRenderer>().sortingOrder = 50;
    unpickable.addComponent<BoxCollider2D>();
    unpickable.addComponent<Interactable>();
  }
  // Behind's own order of 4 already beats Front's 3, so the pick below would not show whether the
  // inactive child's 9 counts. This check does.
  EXPECT_EQ(behind->getComponent<SortOrderScript>()->GetHighestSortingOrder(), 9);
  room.touchDown({0.2f, 0.2f});
  EXPECT_EQ(ItemMover::selectedItem.get(), behind);
}

// Each row touches one object and lists the expected log. The drags flag says whether the touch
// went on to pick the object up, which must show both in selectedItem and in the mover's stop
// flag.
TEST(ItemMoverDispatch, FirstRowStartsAndTheReleaseOrderReleases) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> add;
    std::vector<std::string> calls;
    bool drags;
  } cases[] = {
      {"remembered row", [](GameObject& o) { o.addComponent<TestTap<1>>(); }, {"start 1", "stop 1"}, false},
      {"not remembered", [](GameObject& o) { o.addComponent<TestTap<2>>(); }, {"start 2"}, false},
      {"not remembered before a later row",
       [](GameObject& o) {
         // Added in the reverse of their start orders, so the expected "start 2" comes from 7
         // being lower than 12 and not from component order.
         o.addComponent<TestTap<3>>();
         o.addComponent<TestTap<2>>();
       },
       {"start 2"},
       false},
      {"released by the release order",
       [](GameObject& o) {
         // TestTap1 starts because 3 is lower than 12, yet the release goes to TestTap3 because 1
         // is lower than 3. The handler that stops need not be the one that started.
         o.addComponent<TestTap<1>>();
         o.addComponent<TestTap<3>>();
       },
       {"start 1", "stop 3"},
       false},
      {"release-only row, draggable", [](GameObject& o) { o.addComponent<TestTap<4>>(); }, {}, true},
      {"plain draggable", [](GameObject&) {}, {}, true},
      {"undraggable",
       [](GameObject& o) { o.getComponent<Interactable>()->isAllowToDrag = false; },
       {},
       false},
  };
  for (const auto& c : cases) {
    tapCalls.clear();
    TestWorld tw;
    RoomFixture room(tw);
    GameObject* object;
    {
      auto batch = room.batch();
      object = &room.item("Thing", {1, 1}).gameObject();
      c.add(*object);
    }
    room.touchDown({1, 1});
    EXPECT_EQ(ItemMover::selectedItem.get() == object, c.drags) << c.what;
    EXPECT_EQ(room.mover.stop, c.drags) << c.what;
    room.release();
    tw.seconds(0.1);
    EXPECT_EQ(tapCalls, c.calls) << c.what;
    EXPECT_FALSE(room.mover.tappedItem) << c.what;
  }
}

TEST_F(ItemMoverTest, AGeneratorStartingADragIsReleasedAtTheNextTouchEndWithoutOne) {
  GameObject* made;
  {
    auto batch = room.batch();
    // Placed well away from the generator, so it can be picked at (3, 0) only after StartActivity
    // has moved it there.
    made = &room.item("Made", {-6, -3}, 5).gameObject();
    auto& generator = room.pickable("Generator", {3, 0}).addComponent<TestGenerator>();
    generator.made = made;
  }
  room.touchDown({3, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), made);
  // The nested pick leaves the generator remembered, which is what lets a later touch end release
  // it.
  EXPECT_EQ(room.mover.tappedItem.get(), room.world.find("Generator"));
  room.moveTo({2, 1});
  // The item was moved exactly under the finger, so the grab offset is zero and it lands on the
  // finger's own point.
  EXPECT_EQ(made->transform().position(), Vec3(2, 1, 0));
  room.release();
  tw.seconds(0.1);
  // The release that ends the drag does not stop the generator; that waits for a touch end with no
  // drag, here the tap on empty space.
  EXPECT_EQ(tapCalls, std::vector<std::string>{"generate"});
  room.tap({-8, 4});  // nothing there
  EXPECT_EQ(tapCalls, (std::vector<std::string>{"generate", "stop generator"}));
}

TEST_F(ItemMoverTest, TouchesAreIgnoredDuringAndJustAfterADragButNotAfterATap) {
  {
    auto batch = room.batch();
    room.item("Item", {-3, 0});
    room.pickable("Switch", {3, 0}).addComponent<TestTap<1>>();
  }
  room.touchDown({-3, 0});
  // Calls the mover directly with the pixel of the switch, as a second touch would while the first
  // is still down. The log checked further on shows that the switch did not start either.
  room.mover.OnTouchBegin({room.pixelOf({3, 0}), 0});  // a second pick while dragging
  EXPECT_EQ(ItemMover::selectedItem->name, "Item");
  room.release();
  room.tap({3, 0});  // 1/60 s after the drag ended
  EXPECT_TRUE(tapCalls.empty());
  // Waits out the pause after the drag, so the next tap is accepted.
  tw.seconds(0.1);
  room.tap({3, 0});
  room.tap({3, 0});  // right after a tap
  EXPECT_EQ(tapCalls, (std::vector<std::string>{"start 1", "stop 1", "start 1", "stop 1"}));
}

TEST_F(ItemMoverTest, ADragBegunRightAfterATapIsNotDroppedByTheTapsSettling) {
  {
    auto batch = room.batch();
    room.item("Item", {-3, 0});
  }
  room.tap({3, 0});         // nothing there; its settling ends 0.05 s later
  room.touchDown({-3, 0});  // 1/60 s after the tap
  // Passes the moment when the earlier tap settles, with the finger still down. The tap ended
  // about 0.017 s before the grab, so its 0.05 s run out early in this wait and must not clear the
  // new selection.
  tw.seconds(0.1);
  room.moveTo({-1, 0});
  ASSERT_TRUE(ItemMover::selectedItem);  // still carried
  EXPECT_EQ(ItemMover::selectedItem->name, "Item");
  EXPECT_TRUE(room.mover.stop);
  EXPECT_EQ(ItemMover::selectedItem->transform().position(), Vec3(-1, 0, 0));
  room.release();
  tw.seconds(0.1);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(room.mover.stop);
}

TEST_F(ItemMoverTest, AFingerDownWhileAnItemAwaitsItsDropDoesNotCarryIt) {
  Interactable* item;
  {
    auto batch = room.batch();
    item = &room.item("Item", {-3, 0});
    room.ground("Floor", {0, -3}, {20, 2});
  }
  room.touchDown({-3, 0});
  room.moveTo({-2, -3});
  room.release();
  room.touchDown({2, -3});  // within the 0.05 s before the drop
  room.moveTo({4, -3});
  // The second finger moved from x 2 to x 4, so a wrongly resumed carry would show up as a changed
  // position.
  EXPECT_EQ(item->transform().position(), Vec3(-2, -3, 0));
  tw.seconds(0.1);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_EQ(item->transform().position(), Vec3(-2, -3, 0));
  room.release();
}

// The item keeps its offset from the finger: grabbed at (0.3, 0.2) and moved to (2, -1), it lands
// at (1.7, -1.2). Its height is held within 5 units of the camera's, so 20 becomes 5, or 7 with
// the camera at 2, while x is not limited. Scale grows from 0.4 at y 0 to 1 at y -2, which gives
// 0.4 + 0.3 * 1.2 = 0.76 at -1.2.
TEST(ItemMoverDrag, FollowsTheFingerWithinTheRoomHeightAndScalesByHeight) {
  struct Case {
    float cameraY;
    Vec2 grab, to;
    Vec3 position;
    float scale;
  } cases[] = {
      {0, {0, 0}, {2, -1}, {2, -1, 0}, 0.7f},  {0, {0.3f, 0.2f}, {2, -1}, {1.7f, -1.2f, 0}, 0.76f},
      {0, {0, 0}, {1, 20}, {1, 5, 0}, 0.4f},   {0, {0, 0}, {0, -9}, {0, -5, 0}, 1},
      {2, {0, 2}, {-1, 20}, {-1, 7, 0}, 0.4f}, {0, {0, 0}, {30, -2}, {30, -2, 0}, 1},
  };
  for (const auto& c : cases) {
    TestWorld tw;
    RoomFixture room(tw);
    room.camera.transform().setPosition({0, c.cameraY, -10});
    Interactable* item;
    {
      auto batch = room.batch();
      // Starts level with the camera so that the grab point, given in world units, falls on the
      // item in the raised-camera row too.
      item = &room.item("Item", {0, c.cameraY});
    }
    room.touchDown(c.grab);
    room.moveTo(c.to);
    const Vec3 p = item->transform().position();
    EXPECT_NEAR(p.x, c.position.x, 1e-4) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(p.y, c.position.y, 1e-4) << c.to.x << "," << c.to.y;
    EXPECT_FLOAT_EQ(p.z, 0);
    EXPECT_NEAR(item->transform().localScale().x, c.scale, 1e-5) << c.to.x << "," << c.to.y;
  }
}

TEST_F(ItemMoverTest, KeepsTheItemsDepthAndScalesAnyTransformByTheSameRule) {
  Interactable* item;
  {
    auto batch = room.batch();
    item = &room.item("Item", {0, 0});
    item->transform().setPosition({0, 0, 0.5f});
  }
  room.touchDown({0, 0});
  room.moveTo({1, -1});
  EXPECT_FLOAT_EQ(item->transform().position().z, 0.5f);
  Transform& other = tw->createObject("Other").transform();
  // Covers both ends of the scale rule and its middle: 0.4 at 0 and above, 0.7 at -1, and 1 from
  // -2 down. The object is a bare transform, so the rule needs no Interactable.
  for (auto [y, s] : {std::pair{1.f, 0.4f}, {0.f, 0.4f}, {-1.f, 0.7f}, {-2.f, 1.f}, {-4.f, 1.f}}) {
    other.setPosition({3, y, 0});
    room.mover.ChangeMyScaleAccordingToWorld(other);
    EXPECT_FLOAT_EQ(other.localScale().y, s) << y;
  }
}

TEST_F(ItemMoverTest, PickUpLiftsTheItemAndTheDropPutsItsAreasBack) {
  Interactable* cup;
  GameObject *handle, *ghost, *tray;
  ParticleSystem* steam;
  int touchDowns = 0;
  {
    auto batch = room.batch();
    GameObject& shelf = tw->createObject("Shelf");
    shelf.transform().setPosition({1, 1, 0});
    cup = &room.item("Cup", {1, 1}, 2, &shelf.transform());
    GameObject& o = cup->gameObject();
    handle = &tw->createObject("Handle", &o.transform());
    handle->addComponent<SpriteRenderer>().sortingOrder = 3;
    ghost = &tw->createObject("Ghost", &o.transform());
    ghost->addComponent<SpriteRenderer>();
    // Inactive, so the pick-up is expected to leave its sprite on the Default layer while the
    // active handle moves to Drag_Layer.
    ghost->setActive(false);
    steam = &tw->createObject("Steam", &o.transform()).addComponent<ParticleSystem>();
    tray = &tw->createObject("Tray", &o.transform());
    tray->addComponent<BoxCollider2D>();
    tray->addComponent<PlacingObjectData>();
    o.addComponent<Animator>().controller = controllerOf({"wiggle", "other"});
    cup->tappingSound = silentClip(tw.world(), "tap");
    cup->loopingSound = silentClip(tw.world(), "hum");
    cup->OnTouchDown.subscribe(o, [&] { ++touchDowns; });
  }
  tw.frames(1);
  Transform& t = cup->transform();
  t.setLocalRotation(quatFromZDegrees(30));
  // Left running on purpose: unless the pick-up pauses it, the cup would have moved towards (5, 5)
  // by the check half a second later.
  tweens::moveTo(t, {5, 5, 0}, 1);

  room.touchDown({1, 1});
  // The cup leaves its shelf but keeps its world position, and the 30 degree tilt set above is
  // cleared.
  EXPECT_EQ(t.parent(), nullptr);
  EXPECT_EQ(t.position(), Vec3(1, 1, 0));
  EXPECT_EQ(ItemMover::previousPosition, Vec3(1, 1, 0));
  EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(touchDowns, 1);
  EXPECT_TRUE(CameraHold::stop);
  EXPECT_EQ(cup->gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(handle->getComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(ghost->getComponent<SpriteRenderer>()->sortingLayerName, "Default");
  EXPECT_EQ(steam->renderer().sortingLayerName, "Drag_Layer");
  // Only the layer changes. Keeping order 3 above the cup's 2 means the handle still draws in
  // front of the cup while both are carried.
  EXPECT_EQ(handle->getComponent<SpriteRenderer>()->sortingOrder, 3);
  // The carried item's own placing area is switched off during the drag and comes back once the
  // drop has settled.
  EXPECT_FALSE(tray->getComponent<BoxCollider2D>()->enabled());
  auto* animator = cup->gameObject().getComponent<Animator>();
  ASSERT_NE(animator->currentClip(), nullptr);
  EXPECT_EQ(animator->currentClip()->name, "wiggle");
  auto starts = tw->audio().recording()->starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].clip, "tap");
  EXPECT_EQ(starts[1].clip, "hum");
  EXPECT_TRUE(starts[1].loop);
  tw.seconds(0.5);
  EXPECT_EQ(t.position(), Vec3(1, 1, 0));  // the paused tween no longer moves it

  room.release();
  EXPECT_TRUE(tw->audio().recording()->voices().empty());  // loop stopped at once
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(animator->currentClip(), nullptr);
  // Releasing stops the sound and the animation at once, but the camera hold lasts until the
  // settling ends.
  EXPECT_TRUE(CameraHold::stop);
  tw.seconds(0.1);
  EXPECT_TRUE(tray->getComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(CameraHold::stop);
  EXPECT_FALSE(room.mover.stop);
}

TEST_F(ItemMoverTest, CharacterModeKeepsTheCameraHeldAfterATouch) {
  {
    auto batch = room.batch();
    room.item("Item", {0, 0});
  }
  // The mover's own stop flag still clears in this mode; it is the camera hold alone that stays on
  // after the drag.
  tw->settings().setInt("CharacterMode", 1);
  room.drag({0, 0}, {1, 0});
  EXPECT_TRUE(CameraHold::stop);
  EXPECT_FALSE(room.mover.stop);
}

TEST_F(ItemMoverTest, PickUpRestartsTheAnimatedAreaItWasLastPlacedOn) {
  Interactable *item, *plain, *areaItem;
  GameObject *area, *shelf;
  {
    auto batch = room.batch();
    item = &room.item("Item", {-2, 0});
    plain = &room.item("Plain", {2, 0});
    auto& data = room.area("Oven", {0, 3}, {1, 1});
    area = &data.gameObject();
    area->addComponent<Animator>().controller = controllerOf({"open", "close"});
    areaItem = &area->addComponent<Interactable>();
    // Starts as false so that the check after the pick-up can see it turned on.
    areaItem->isAllowToChangeAnimation = false;
    data.isLoopType = true;
    shelf = &tw->createObject("Shelf");
    item->lastInteractedWithObject = area;
    // The shelf has no Animator, so picking up this item restarts nothing and its link stays,
    // whereas the oven's link is cleared.
    plain->lastInteractedWithObject = shelf;
  }
  tw.frames(1);
  auto* oven = area->getComponent<PlacingObjectData>();
  oven->myAudioSource->setClip(silentClip(tw.world(), "sizzle"));
  oven->myAudioSource->play();
  room.touchDown({-2, 0});
  EXPECT_EQ(area->getComponent<Animator>()->currentClip()->name, "open");
  EXPECT_TRUE(areaItem->isAllowToChangeAnimation);
  EXPECT_FALSE(oven->myAudioSource->isPlaying());
  EXPECT_FALSE(oven->myAudioSource->clip());
  EXPECT_FALSE(item->lastInteractedWithObject);
  room.release();
  tw.seconds(0.1);
  room.touchDown({2, 0});
  EXPECT_EQ(plain->lastInteractedWithObject.get(), shelf);  // an area without animator is kept
}

// A listener of an earlier test (or an earlier launch) must never hear the next one's characters.
TEST(ItemMoverStatics, AResetForgetsWhoListensToCarriedCharacters) {
  TestWorld tw;
  int heard = 0;
  ItemMover::OnCharacterDragged.subscribe(tw->createObject("Listener"), [&heard] { ++heard; });
  ItemMover::OnCharacterDragged.raise();
  // The event is static and would otherwise keep its listeners. The raise before the reset counts
  // once and the one after it must not, so the total stays at 1.
  platform::globals::resetAll();
  ItemMover::OnCharacterDragged.raise();
  EXPECT_EQ(heard, 1);
}

TEST_F(ItemMoverTest, ACarriedCharacterKeepsItsPartsLiveAndTellsTheCharacterBar) {
  static int barMoves;
  // A static keeps its value if the test is repeated in the same process, so it is zeroed by hand.
  barMoves = 0;
  ItemMover::OnCharacterDragged.subscribe(tw->createObject("Bar"), [] { ++barMoves; });
  Interactable* part;
  GameObject* hand;
  {
    auto batch = room.batch();
    auto& character = room.item("Character", {0, 0});
    character.gameObject().tag = "Character";
    GameObject& arm = tw->createObject("Arm", &character.transform());
    part = &arm.addComponent<Interactable>();
    part->isAllowToDrag = false;
    // Inactive as well as undraggable: the pick-up must reach parts that are switched off too.
    arm.setActive(false);
    hand = &room.area("Hand", {0.3f, 0}, {0.2f, 0.2f}).gameObject();
    hand->transform().setParent(&character.transform());
    room.item("Item", {5, 0});
  }
  room.touchDown({0, 0});
  EXPECT_TRUE(part->isAllowToDrag);
  // Unlike the cup's tray, a character's area stays enabled while it is carried.
  EXPECT_TRUE(hand->getComponent<BoxCollider2D>()->enabled());
  room.moveTo({1, -1});
  room.moveTo({1, -2});
  // One event for each of the two moves.
  EXPECT_EQ(barMoves, 2);
  room.release();
  tw.seconds(0.1);
  room.drag({5, 0}, {4, 0});
  EXPECT_EQ(barMoves, 2);  // not for other items
}

TEST_F(ItemMoverTest, AComponentTakingTheItemOverCancelsTheDrop) {
  Interactable* item;
  int ended = 0;
  {
    auto batch = room.batch();
    item = &room.item("Spoon", {0, 0});
    item->OnTouchEnded.subscribe(item->gameObject(), [&] { ++ended; });
  }
  room.touchDown({0, 0});
  room.moveTo({2, 0});
  // Plays the part of a component that takes the item from the mover mid-drag. From here the mover
  // must neither move the item nor raise its OnTouchEnded, yet its own stop flag still has to
  // clear.
  ItemMover::selectedItem.reset();
  room.moveTo({3, 0});
  room.release();
  tw.seconds(0.1);
  EXPECT_EQ(item->transform().position(), Vec3(2, 0, 0));  // neither followed nor dropped back
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(room.mover.stop);
}

TEST_F(ItemMoverTest, AThreadAttacherStaysInItsRectangleAtDepthZeroWithItsThreadLifted) {
  StandInAttacher* attacher;
  LineRenderer* line;
  {
    auto batch = room.batch();
    GameObject& o = room.pickable("Kite", {0, -1});
    // A depth of 0.7 makes the flattening to 0 visible; an ordinary item keeps its depth when
    // dragged.
    o.transform().setPosition({0, -1, 0.7f});
    attacher = &o.addComponent<StandInAttacher>();
    // The thread is not a child of the kite, so its line reaches the drag layer through dragThread
    // and not through the kite's own hierarchy.
    GameObject& thread = tw->createObject("Thread");
    line = &thread.addComponent<LineRenderer>();
    attacher->thread = &thread;
  }
  room.touchDown({0, -1});
  EXPECT_EQ(line->sortingLayerName, "Drag_Layer");
  room.moveTo({3, 2});
  EXPECT_EQ(attacher->transform().position(), Vec3(1, 0, 0));
  room.moveTo({-4, -4});
  EXPECT_EQ(attacher->transform().position(), Vec3(-1, -2, 0));
}

TEST(ItemMoverWiring, ARoomWithoutCameraOrTouchSourceIsReportedAndPicksNothing) {
  TestWorld tw;
  // Built without the room fixture, so nothing supplies a camera or a touch source.
  auto& mover = tw->createObject("Picker").addComponent<ItemMover>();
  tw.frames(1);
  EXPECT_TRUE(tw.logged("ItemMover on 'Picker': the scene has no main camera"));
  EXPECT_TRUE(tw.logged("ItemMover on 'Picker': the scene has no MainScript; no touch reaches it"));
  // The three touch calls are made by hand, in their normal order, and must get through without a
  // camera and leave the mover free once the wait is over.
  mover.OnTouchBegin({10, 10, 0});
  mover.OnTouchMoved();
  mover.OnTouchEnded();
  tw.seconds(0.1);
  EXPECT_FALSE(mover.stop);
}
