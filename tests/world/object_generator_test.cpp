#include "world/object_generator.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/enable_disable_items.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A bowl at the origin (sorting order 3) holding three fruits hidden far to the right, handing
// them out at a point above it.
class Generator : public ::testing::Test {
 protected:
  Generator() {
    auto batch = room.batch();
    bowl = &room.pickable("Bowl", {0, 0}, 3).addComponent<ObjectGenerator>();
    point = tw->createObject("Out");
    point->transform().setPosition({0, 2, 0});
    bowl->instantiationPoint = point->transform();
    bowl->isObjectToHideAutoAtStart = true;
    bowl->tappingSound = silentClip(tw.world(), "pop");
    bowl->PS = &tw->createObject("Sparkle", &bowl->transform()).addComponent<ParticleSystem>();
    for (const char* name : {"Fruit0", "Fruit1", "Fruit2"})
      bowl->arrayOfObjectsHolding.push_back(room.item(name, {20, 0}, 1).gameObject());
  }

  // Taps the bowl and waits out its pause; the name of what came out at the point ("" for none).
  std::string tapBowl() {
    room.tap({0, 0});
    tw.seconds(0.6);
    for (Interactable* item : tw->findObjectsOfType<Interactable>())
      if (glm::length(item->transform().position() - Vec3{0, 2, 0}) < 1e-4f &&
          item->transform().parent() == nullptr) {
        item->transform().setPosition({-20, 0, 0});  // out of the way of the next one
        return item->gameObject().name;
      }
    return "";
  }

  TestWorld tw;
  RoomFixture room{tw};
  ObjectGenerator* bowl;
  Ref<GameObject> point;
};

// A fresh world with a bowl at the origin (sorting order 3) holding one fruit hidden far to the
// right; `more` adds to the room in the same batch.
struct OneFruitBowl {
  explicit OneFruitBowl(const std::function<void(OneFruitBowl&)>& more) {
    auto batch = room.batch();
    bowl = &room.pickable("Bowl", {0, 0}, 3).addComponent<ObjectGenerator>();
    fruit = &room.item("Fruit", {20, 0}, 1);
    bowl->arrayOfObjectsHolding.push_back(fruit->gameObject());
    more(*this);
  }

  TestWorld tw;
  RoomFixture room{tw};
  ObjectGenerator* bowl;
  Interactable* fruit;
};

}  // namespace

TEST_F(Generator, HandsOutItsObjectsInOrderAndStartsAgainAfterTheLast) {
  tw.frames(1);
  for (const auto& fruit : bowl->arrayOfObjectsHolding) {
    EXPECT_FALSE(fruit->activeSelf());
    EXPECT_FALSE(fruit->getComponent<Interactable>()->isAllowToDrag);
  }
  std::vector<std::string> issued;
  for (int tap = 0; tap < 4; ++tap) issued.push_back(tapBowl());
  EXPECT_EQ(issued, (std::vector<std::string>{"Fruit0", "Fruit1", "Fruit2", "Fruit0"}));
  for (const auto& fruit : bowl->arrayOfObjectsHolding) {
    EXPECT_TRUE(fruit->activeSelf());
    EXPECT_TRUE(fruit->getComponent<Interactable>()->isAllowToDrag);
  }
  EXPECT_EQ(soundsStarted(tw.world()).size(), 4u);
}

TEST_F(Generator, AFiniteOneThenHandsOutItsOwnChildrenFromTheSecondOn) {
  bowl->isGenerateInfinite = false;
  // Child 0 is the sparkle; then two spare fruits kept inside the bowl.
  for (const char* name : {"Spare1", "Spare2"}) {
    auto batch = room.batch();
    room.item(name, {0, 0}, 1, &bowl->transform()).gameObject().setActive(false);
  }
  tw.frames(1);
  std::vector<std::string> issued;
  for (int tap = 0; tap < 6; ++tap) issued.push_back(tapBowl());
  EXPECT_EQ(issued, (std::vector<std::string>{"Fruit0", "Fruit1", "Fruit2", "Spare1", "Spare2", ""}));
  EXPECT_EQ(bowl->transform().childCount(), 1);
  EXPECT_EQ(soundsStarted(tw.world()).size(), 6u) << "the last tap only plays the sound";
}

TEST_F(Generator, ASecondTapWithinHalfASecondDoesNothing) {
  tw.frames(1);
  room.tap({0, 0});
  tw.seconds(0.3);
  room.tap({0, 0});
  EXPECT_EQ(bowl->currentIndexToActive, 1);
  EXPECT_EQ(soundsStarted(tw.world()).size(), 1u);
  tw.seconds(0.25);
  EXPECT_TRUE(bowl->gameObject().getComponent<Collider2D>()->enabled());
  room.tap({0, 0});
  EXPECT_EQ(bowl->currentIndexToActive, 2);
}

TEST_F(Generator, ReleasingKeepsTheCameraHeldOnlyInCharacterMode) {
  for (const int mode : {0, 1}) {
    tw->settings().setInt("CharacterMode", mode);
    tw.seconds(0.6);
    room.touchDown({0, 0});
    EXPECT_TRUE(CameraController::stop);
    room.release();
    tw.seconds(0.1);
    EXPECT_EQ(CameraController::stop, mode == 1) << "CharacterMode " << mode;
  }
}

// Even drawn below the bowl, the fruit is what the finger picks: the bowl's collider is off by then.
TEST_F(Generator, StraightIntoTheFingerTheSameTouchDragsTheObject) {
  bowl->isObjectPickWhenClick = true;
  tw.frames(1);
  room.touchDown({0, 0});
  GameObject& fruit = *bowl->arrayOfObjectsHolding[0];
  EXPECT_EQ(ItemMover::selectedItem.get(), &fruit);
  EXPECT_EQ(room.mover.tappedItem.get(), &bowl->gameObject());
  room.moveTo({2, -1});
  EXPECT_NEAR(fruit.transform().position().x, 2, 1e-4f);
  room.release();
  tw.seconds(0.6);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_EQ(bowl->currentIndexToActive, 1);
}

// A toy lying on the bowl, drawn below it, is drawn as high as the fruit or higher: the finger
// still takes the fruit it is handed, never the toy, which would leave the fruit hanging in the air.
TEST(GeneratorIntoTheFinger, TheHandedOutObjectIsTakenOverWhatLiesUnderTheFinger) {
  for (int toyOrder : {1, 2}) {
    SCOPED_TRACE("toy at order " + std::to_string(toyOrder));
    Interactable* toy = nullptr;
    OneFruitBowl b([&](OneFruitBowl& set) {
      set.bowl->isObjectPickWhenClick = true;
      toy = &set.room.item("Toy", {0.2f, 0}, toyOrder);
    });
    auto& [tw, room, bowl, fruit] = b;
    tw.frames(1);
    room.touchDown({0, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), &fruit->gameObject());
    room.moveTo({2, -1});
    EXPECT_NEAR(fruit->transform().position().x, 2, 1e-4f);
    EXPECT_EQ(toy->transform().position(), Vec3(0.2f, 0, 0));
    room.release();
    tw.seconds(0.6);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  }
}

TEST_F(Generator, FromACoffeeMachineTheCupStaysWhereItIsPut) {
  bowl->gameObject().name = "CoffeeMachineButton";
  tw.frames(1);
  EXPECT_EQ(tapBowl(), "Fruit0");
  EXPECT_FALSE(bowl->arrayOfObjectsHolding[0]->getComponent<Interactable>()->isAllowToDrag);
}

// A menu: Holder / [AllFoods / [Soup, Cake], Title, Plates / [Plate], Note, Close].
TEST(GeneratorMenu, TakingAFoodSwitchesTheMenuOffAndBringsUpItsOtherPieces) {
  TestWorld tw;
  RoomFixture room(tw);
  std::vector<ObjectGenerator*> foods;
  Interactable* plate;
  GameObject* close;
  {
    auto batch = room.batch();
    GameObject& holder = tw->createObject("Holder");
    GameObject& menu = tw->createObject("AllFoods", &holder.transform());
    for (auto [name, x] : {std::pair{"Soup", -1.0f}, std::pair{"Cake", 1.0f}}) {
      auto& g = room.pickable(name, {x, 0}, 2, &menu.transform()).addComponent<ObjectGenerator>();
      g.arrayOfObjectsHolding = {room.item(std::string(name) + "Bowl", {20, 0}).gameObject()};
      foods.push_back(&g);
    }
    tw->createObject("Title", &holder.transform());
    GameObject& plates = tw->createObject("Plates", &holder.transform());
    plates.transform().setPosition({5, 3, 0});
    plate = &room.item("Plate", {5, 3}, 0, &plates.transform());
    tw->createObject("Note", &holder.transform());
    close = &room.pickable("Close", {3, 3}, 0, &holder.transform());
    close->getComponent<Collider2D>()->setEnabled(false);
  }
  tw.frames(1);
  plate->gameObject().setActive(false);
  plate->transform().setPosition({8, 8, 0});
  room.tap({-1, 0});
  tw.seconds(1);
  for (ObjectGenerator* g : foods) EXPECT_FALSE(g->gameObject().getComponent<Collider2D>()->enabled());
  EXPECT_TRUE(close->getComponent<Collider2D>()->enabled());
  EXPECT_TRUE(plate->gameObject().activeSelf());
  EXPECT_EQ(plate->transform().position(), (Vec3{5, 3, 0})) << "put back where it started";
  EXPECT_EQ(foods[0]->arrayOfObjectsHolding[0]->transform().position(), (Vec3{-1, 0, 0}));
}

TEST_F(Generator, AnIndexConfiguredBeforeTheFirstObjectStartsAtTheFirst) {
  bowl->currentIndexToActive = -2;
  bowl->isGenerateInfinite = false;
  tw.frames(1);
  EXPECT_EQ(tapBowl(), "Fruit0");
  EXPECT_EQ(tapBowl(), "Fruit1");
}

TEST_F(Generator, AnObjectHandedOutAgainComesOutAsItFirstDidWhateverItsLastDropWasDoing) {
  enum class Caught { FlyingToAPoint, ShrinkingInABin };
  for (Caught caught : {Caught::FlyingToAPoint, Caught::ShrinkingInABin}) {
    SCOPED_TRACE(caught == Caught::FlyingToAPoint ? "caught flying to a point" : "caught shrinking in a bin");
    PlacingObjectData* area = nullptr;
    OneFruitBowl b([&](OneFruitBowl& set) {
      GameObject& out = set.tw->createObject("Out");
      out.transform().setPosition({-3, 0, 0});
      set.bowl->instantiationPoint = out.transform();
      area = &set.room.area("Shelf", {6, 3}, {1, 1}, {{0, 0}});
      if (caught == Caught::ShrinkingInABin) {
        area->gameObject().tag = "trash";
        area->isTouchedObjectReset = true;
      }
      set.fruit->arrayOfAreasToCollideWith.emplace_back(area->gameObject().getComponent<Collider2D>());
    });
    auto& [tw, room, bowl, fruit] = b;
    room.tap({0, 0});
    tw.seconds(0.6);
    ASSERT_EQ(fruit->transform().position(), Vec3(-3, 0, 0));
    // It is still on its way (and shrinking, into the bin) when the bowl is tapped again.
    room.drag({-3, 0}, {6.4f, 2.6f});
    ASSERT_EQ(fruit->transform().parent(), area->arrayOfPoints[0].get());
    ASSERT_GT(glm::distance(fruit->transform().position(), Vec3(6, 3, 0)), 0.01f);
    room.tap({0, 0});
    tw.seconds(1);
    EXPECT_EQ(fruit->transform().parent(), nullptr);
    EXPECT_EQ(fruit->transform().position(), Vec3(-3, 0, 0));
    EXPECT_EQ(fruit->transform().localScale(), Vec3(1, 1, 1));
    auto* sprite = fruit->gameObject().getComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sprite->sortingOrder, 1);
  }
}

// A pop-up opened within the pause after a tap: the pause ends under it, yet the bowl stays off
// until the room comes back, and then answers again.
TEST_F(Generator, APauseEndingInAFrozenRoomWaitsForTheLift) {
  EnableDisableItems* freeze = nullptr;
  {
    auto batch = room.batch();
    freeze = &tw->createObject("Suspension").addComponent<EnableDisableItems>();
    freeze->tapObject = {bowl->gameObject()};
  }
  tw.frames(1);
  auto* collider = bowl->gameObject().getComponent<Collider2D>();
  room.tap({0, 0});
  tw.seconds(0.2);
  freeze->DisableInteractiveItems();
  tw.seconds(0.6);
  EXPECT_FALSE(collider->enabled()) << "tappable under the pop-up";
  room.tap({0, 0});
  EXPECT_EQ(bowl->currentIndexToActive, 1);
  EXPECT_FALSE(bowl->arrayOfObjectsHolding[1]->getComponent<Interactable>()->isAllowToDrag);
  freeze->EnableInteractiveItems();
  EXPECT_TRUE(collider->enabled()) << "left dead after the lift";
  room.tap({0, 0});
  EXPECT_EQ(bowl->currentIndexToActive, 2);
  // A freeze that lifts within the pause still leaves the bowl off until the pause ends.
  tw.seconds(0.1);
  freeze->DisableInteractiveItems();
  freeze->EnableInteractiveItems();
  EXPECT_FALSE(collider->enabled());
  tw.seconds(0.5);
  EXPECT_TRUE(collider->enabled());
}
