#include "activities/jar_handler.h"

#include <gtest/gtest.h>

#include "coin_jar_fixture.h"
#include "platform/sprite_renderer.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {
// The jar with its mouth open and its coins free, as once the lid is off; a loose coin on the floor.
struct OpenJar : CoinJar {
  explicit OpenJar(const std::vector<bool>& filled) : CoinJar(filled) {
    loose = &coin("Loose", {-6, -3});
    tw.frames(1);  // the jar starts locked
    mouth->getComponent<Collider2D>()->setEnabled(true);
    for (Interactable* c : coins) c->isAllowToDrag = true;
  }
  Interactable* loose = nullptr;
};
}  // namespace

// Carried down onto the mouth, a coin leaves the finger and hops into the first slot with no coin.
TEST(JarHandler, ACoinCarriedOntoTheMouthGoesIntoTheFirstFreeSlot) {
  struct Case {
    std::vector<bool> filled;
    int slot;  // -1: the jar is full and the coin waits at the mouth
  };
  for (const Case& c : {Case{{true, true, false}, 2}, Case{{false, true, false}, 0},
                        Case{{true, false, true}, 1}, Case{{true, true, true}, -1}}) {
    SCOPED_TRACE(testing::Message() << "free slot " << c.slot);
    OpenJar jar(c.filled);
    jar.carry(*jar.loose, {0, 1.4f});
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr) << "out of the finger at once";
    EXPECT_FALSE(jar.loose->isAllowToDrag);
    jar.room.release();
    jar.tw.seconds(0.5);  // at the mouth, hopping in
    for (const auto* r : jar.loose->gameObject().getComponentsInChildren<SpriteRenderer>()) {
      EXPECT_EQ(r->sortingLayerName, "Default_Layer");
      EXPECT_EQ(r->sortingOrder, 8) << "one above the jar's back";
    }
    jar.tw.seconds(0.6);
    if (c.slot < 0) {
      EXPECT_EQ(jar.loose->transform().parent(), nullptr);
      EXPECT_NEAR(glm::distance(jar.loose->transform().position(), Vec3(0, 1.25f, 0)), 0, 1e-4);
      EXPECT_FALSE(jar.loose->isAllowToDrag);
      continue;
    }
    EXPECT_EQ(jar.loose->transform().parent(), jar.slots->transform().child(c.slot));
    EXPECT_EQ(jar.loose->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(jar.loose->isAllowToDrag) << "it can be taken out again";
    EXPECT_FALSE(jar.loose->isOnGround);
  }
}

// Two coins dropped in one after the other, the second while the first still hops: one a slot.
TEST(JarHandler, TwoCoinsDroppedInQuicklyTakeASlotEach) {
  OpenJar jar({false, true, false});
  Interactable& second = jar.coin("Second", {-8, -3});
  jar.tw.frames(1);
  jar.carry(*jar.loose, {0, 1.4f});
  jar.room.release();
  jar.tw.seconds(0.3);
  jar.carry(second, {0, 1.4f});
  jar.room.release();
  jar.tw.seconds(1.5);
  EXPECT_EQ(jar.loose->transform().parent(), jar.slots->transform().child(0));
  EXPECT_EQ(second.transform().parent(), jar.slots->transform().child(2));
  EXPECT_EQ(second.transform().localPosition(), Vec3(0, 0, 0));
}

TEST(JarHandler, ACoinMeetingTheMouthFromBelowOrLyingLooseStaysOut) {
  OpenJar jar({true, true, false});
  // Pushed up against the mouth from inside the jar.
  jar.carry(*jar.coins[0], {0, 0.6f});
  EXPECT_EQ(ItemMover::selectedItem.get(), &jar.coins[0]->gameObject());
  jar.room.release();
  jar.tw.seconds(1.5);
  EXPECT_NE(jar.coins[0]->transform().parent(), jar.slots->transform().child(2));
  EXPECT_TRUE(jar.coins[0]->isAllowToDrag);
  // A coin that is not in the finger does nothing even while something else is carried.
  jar.loose->transform().setPosition({0, 1.4f, 0});
  jar.carry(*jar.coins[1], {-8, -3});
  EXPECT_EQ(ItemMover::selectedItem.get(), &jar.coins[1]->gameObject());
  jar.tw.frames(3);
  EXPECT_EQ(jar.loose->transform().position(), Vec3(0, 1.4f, 0));
  EXPECT_TRUE(jar.loose->isAllowToDrag);
  jar.room.release();
}

// Both machines' slots bear the same name: the coin goes into the slot it touched, and only that
// machine's goods can be taken.
TEST(JarHandler, ACoinIntoAMachineFreesOnlyThatMachinesGoods) {
  for (int m : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "machine " << m);
    OpenJar jar({true, false, false});
    const Vec3 slot = jar.machineSlots[m]->transform().position();
    jar.carry(*jar.loose, Vec2(slot));
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_FALSE(jar.loose->isAllowToDrag);
    EXPECT_FALSE(CoinJar::colliderOn(*jar.machineSlots[m].get())) << "one coin at a time";
    EXPECT_TRUE(CoinJar::colliderOn(*jar.machineSlots[1 - m].get()));
    EXPECT_FALSE(jar.hint->activeSelf());
    jar.room.release();
    jar.tw.seconds(0.55);
    Transform* entry = jar.machines[m]->transform().child(2);
    EXPECT_EQ(jar.loose->transform().parent(), entry);
    EXPECT_EQ(jar.loose->gameObject().getComponent<SpriteRenderer>()->maskInteraction,
              SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(jar.goodsOn(m), (std::vector<bool>{false, false})) << "not before it is in";
    jar.tw.seconds(0.5);
    EXPECT_FALSE(jar.loose->gameObject().activeSelf());
    EXPECT_EQ(jar.goodsOn(m), (std::vector<bool>{true, true}));
    EXPECT_EQ(jar.goodsOn(1 - m), (std::vector<bool>{false, false}));
    EXPECT_EQ(soundsStarted(jar.tw.world()), (std::vector<std::string>{"coin_slot@SoundManager"}));
    // The other machine still takes the next coin.
    jar.carry(*jar.coins[0], Vec2(jar.machineSlots[1 - m]->transform().position()));
    jar.room.release();
    jar.tw.seconds(1.1);
    EXPECT_EQ(jar.goodsOn(1 - m), (std::vector<bool>{true, true}));
  }
}

// Built without its jar, a coin or a lid says so once, naming its object.
TEST(JarHandler, ACoinOrLidWithoutItsJarSaysSoOnce) {
  TestWorld tw;
  RoomFixture room(tw);
  {
    auto batch = room.batch();
    room.item("Stray", {0, 0}).gameObject().addComponent<JarHandler>();
    room.item("StrayLid", {3, 0}).gameObject().addComponent<LidHandler>();
  }
  tw.frames(3);
  EXPECT_EQ(
      tw.countLogged("JarHandler on 'Stray' has no jar mouth or no coin slots; it never goes into a jar"), 1);
  EXPECT_EQ(
      tw.countLogged("LidHandler on 'StrayLid' has no coin slots or no jar mouth; lifting it frees no coins"),
      1);
}
