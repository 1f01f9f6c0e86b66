#include "activities/chicken_burn.h"

#include <gtest/gtest.h>

#include "activities/eating_handler.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"

using namespace platform;
using namespace testing_support;

namespace {

// A grill with two points at (-3, 0), a mouth at (3, 0), a floor, and a raw chicken piece.
struct Grill {
  Grill() {
    auto batch = room.batch();
    room.ground("Floor", {0, -4}, {20, 2});
    grillArea = &room.area("Grill", {-3, 0}, {3, 1}, {{-0.5f, 0}, {0.5f, 0}});
    mouth = &room.area("Mouth", {3, 0}, {1, 1}, {{0, 0}});
    mouth->gameObject().addComponent<EatingHandler>();
    flames = &tw->createObject("Flames", &room.world.createObject("FireHolder").transform())
                  .addComponent<ParticleSystem>();
    flames->playOnAwake = false;
    grill = &grillArea->gameObject().addComponent<chicken_burn>();
    grill->fire = *flames;
    grill->mySprite = Sprite{"kitchen/chicken_cooked"};
    chicken = &room.item("Chicken Piece", {0, 3});
    auto& b = chicken->gameObject().addComponent<box>();
    b.mySprite = chicken->gameObject().getComponent<SpriteRenderer>()->sprite;
    b.my_place = grillArea->gameObject();
    for (auto* area : {grillArea, mouth})
      chicken->arrayOfAreasToCollideWith.emplace_back(area->gameObject().getComponent<Collider2D>());
  }
  std::string look() const { return chicken->gameObject().getComponent<SpriteRenderer>()->sprite.name; }
  bool onTheGrill() const { return chicken->transform().parent() == grillArea->arrayOfPoints[0].get(); }

  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* grillArea = nullptr;
  PlacingObjectData* mouth = nullptr;
  ParticleSystem* flames = nullptr;
  chicken_burn* grill = nullptr;
  Interactable* chicken = nullptr;
};

}  // namespace

TEST(chicken_burn, CooksAPieceLaidOnItAndCooksAgainOnceOneIsEaten) {
  Grill g;
  const std::string raw = g.look();
  g.tw.frames(1);
  g.room.drag({0, 3}, {-3.5f, 0});
  g.tw.seconds(0.3);
  ASSERT_TRUE(g.onTheGrill());
  EXPECT_TRUE(g.grill->isPlaced);
  EXPECT_FALSE(g.chicken->isAllowToDrag);
  EXPECT_TRUE(g.flames->isPlaying());
  // Locked on the grill: a drag does not take it.
  g.room.drag({-3.5f, 0}, {3, 0});
  EXPECT_TRUE(g.onTheGrill());
  g.tw.seconds(2.5);
  EXPECT_EQ(g.look(), raw);
  g.tw.seconds(0.3);  // 3 s on the grill
  EXPECT_EQ(g.look(), "kitchen/chicken_cooked");
  EXPECT_FALSE(g.chicken->isAllowToDrag);
  g.tw.seconds(1);  // 4 s
  EXPECT_TRUE(g.chicken->isAllowToDrag);
  EXPECT_FALSE(g.flames->isPlaying());

  // Taken off and put back, it is not cooked again: the grill waits for a piece to be eaten.
  g.room.drag({-3.5f, 0}, {0, 3});
  g.tw.seconds(0.6);
  g.room.drag(Vec2(g.chicken->transform().position()), {-3.5f, 0});
  g.tw.seconds(0.3);
  ASSERT_TRUE(g.onTheGrill());
  EXPECT_TRUE(g.chicken->isAllowToDrag);
  EXPECT_FALSE(g.flames->isPlaying());

  // Eaten: raw again, back where it started, and the grill cooks the next piece laid on it.
  g.room.drag({-3.5f, 0}, {3, 0});
  g.tw.seconds(0.3 + 0.6);
  EXPECT_EQ(g.look(), raw);
  EXPECT_FALSE(g.grill->isPlaced);
  EXPECT_NEAR(glm::distance(g.chicken->transform().position(), Vec3(0, 3, 0)), 0, 1e-4);
  g.room.drag({0, 3}, {-3.5f, 0});
  g.tw.seconds(0.3);
  ASSERT_TRUE(g.onTheGrill());
  EXPECT_TRUE(g.grill->isPlaced);
  EXPECT_TRUE(g.flames->isPlaying());
  EXPECT_FALSE(g.chicken->isAllowToDrag);
}
