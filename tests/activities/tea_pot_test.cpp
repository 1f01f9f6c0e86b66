#include "activities/tea_pot.h"

#include <gtest/gtest.h>

#include "activities/is_glass_check.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"

using namespace platform;
using namespace testing_support;

namespace {

// A pourer standing at (4, 2) and a glass on a stand at (-1, -1), its tea at scale 0.
struct TeaTable {
  explicit TeaTable(const std::string& potName, bool full) {
    auto batch = room.batch();
    room.ground("Floor", {0, -4}, {20, 2});
    stand = &room.area("Stand", {-1, -1}, {2, 1}, {{0, 0}});
    glass = &room.item("glass", {-1, -1}, 0, stand->arrayOfPoints[0].get());
    glass->gameObject().addComponent<IsGlassCheck>().isCheckGlass = full;
    tea = &tw->createObject("Tea", &glass->transform());
    tea->transform().setLocalScale({0, 0, 0});
    pot = &room.item(potName, {4, 2});
    pot->gameObject().addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    stream = &tw->createObject("TeaStream", &pot->transform()).addComponent<ParticleSystem>();
    stream->playOnAwake = false;
    teaPot = &pot->gameObject().addComponent<TeaPot>();
    teaPot->TeaPS = *stream;
    teaPot->Tea = *tea;
  }
  // Picks the pot up and carries it onto the glass.
  void carryToTheGlass() {
    tw.frames(1);
    room.touchDown({4, 2});
    room.moveTo({1, 1});
    room.moveTo({-1, -1});
    tw.frames(2);  // the physics step that sees it there
  }
  float tilt() const { return pot->transform().eulerAngles().z; }

  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* stand = nullptr;
  Interactable* glass = nullptr;
  GameObject* tea = nullptr;
  Interactable* pot = nullptr;
  ParticleSystem* stream = nullptr;
  TeaPot* teaPot = nullptr;
};

}  // namespace

TEST(TeaPot, CarriedToAnEmptyGlassItFliesTiltsPoursAndComesBack) {
  struct Case {
    const char* name;
    Vec3 place;
  };
  for (const Case& c : {Case{"Tea Pot", {-0.25f, -2.5f, 0}}, Case{"Kettle", {-3.3f, -2.1f, 0}}}) {
    SCOPED_TRACE(c.name);
    TeaTable t(c.name, false);
    t.carryToTheGlass();
    // Out of the finger at once: the lifted finger drops nothing.
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_TRUE(t.glass->gameObject().getComponent<IsGlassCheck>()->isCheckGlass);
    EXPECT_FALSE(t.glass->isAllowToDrag);
    EXPECT_FALSE(t.pot->isAllowToDrag);
    t.room.release();
    t.tw.seconds(1.05);
    EXPECT_NEAR(glm::distance(t.pot->transform().position(), c.place), 0, 1e-4);
    t.tw.seconds(1);
    EXPECT_NEAR(t.tilt(), 40, 1e-3);
    t.tw.seconds(0.75);
    EXPECT_TRUE(t.stream->isPlaying());
    EXPECT_GT(t.tea->transform().localScale().x, 0.2f);
    t.tw.seconds(0.8);
    EXPECT_EQ(t.tea->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(t.stream->isPlaying());
    EXPECT_TRUE(t.glass->isAllowToDrag);
    EXPECT_NEAR(t.tilt(), 40, 1e-3);  // a pause before it turns back
    t.tw.seconds(2.1);
    EXPECT_NEAR(t.tilt(), 0, 1e-3);
    EXPECT_NEAR(glm::distance(t.pot->transform().position(), Vec3(4, 2, 0)), 0, 1e-4);
    EXPECT_TRUE(t.pot->isAllowToDrag);
    EXPECT_FALSE(t.teaPot->enabled());
    EXPECT_EQ(t.pot->gameObject().getComponent<Rigidbody2D>(), nullptr);
    // It pours no more: carried to the glass again it is an ordinary thing.
    t.glass->gameObject().getComponent<IsGlassCheck>()->isCheckGlass = false;
    t.carryToTheGlass();
    EXPECT_EQ(ItemMover::selectedItem.get(), &t.pot->gameObject());
    EXPECT_FALSE(t.glass->gameObject().getComponent<IsGlassCheck>()->isCheckGlass);
    t.room.release();
  }
}

// A full glass takes no tea: the pot stays in the finger (let go there, it would hang in the air
// drawn above the room) and drops as any carried thing when the finger lifts.
TEST(TeaPot, AgainstAFullGlassItStaysInTheFingerAndDropsAsItWouldAnywhere) {
  TeaTable t("Tea Pot", true);
  t.carryToTheGlass();
  EXPECT_EQ(ItemMover::selectedItem.get(), &t.pot->gameObject());
  t.room.release();
  t.tw.seconds(5);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  for (const auto* r : t.pot->gameObject().getComponentsInChildren<platform::SpriteRenderer>())
    EXPECT_NE(r->sortingLayerName, "Drag_Layer") << "the pot is not drawn as carried once let go";
  EXPECT_EQ(t.tea->transform().localScale(), Vec3(0, 0, 0));
  EXPECT_TRUE(t.glass->isAllowToDrag);
  EXPECT_TRUE(t.teaPot->enabled());
}

// A teapot lying loose in the room is not carried: a glass carried against it stays in the finger
// and nothing is poured.
TEST(TeaPot, AGlassCarriedAgainstALooseTeapotStaysInTheFinger) {
  TeaTable t("Tea Pot", false);
  t.tw.frames(1);
  t.room.touchDown({-1, -1});
  t.room.moveTo({1, 1});
  t.room.moveTo({4, 2});
  t.tw.frames(2);
  EXPECT_EQ(ItemMover::selectedItem.get(), &t.glass->gameObject());
  t.tw.seconds(5);
  EXPECT_FALSE(t.glass->gameObject().getComponent<IsGlassCheck>()->isCheckGlass);
  EXPECT_EQ(t.tea->transform().localScale().x, 0);
  EXPECT_EQ(t.pot->transform().position(), Vec3(4, 2, 0));
  t.room.release();
}
