/*
 * Checks that glassesScript moves a loose thing to the origin within a second, but leaves it alone
 * while a finger holds it or a place has taken it. There is no floor, so nothing else catches the
 * thing.
 */
#include "activities/glasses_script.h"

#include <gtest/gtest.h>

#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"

using namespace platform;
using namespace testing_support;

namespace {
struct Glasses : ::testing::Test {
  Glasses() {
    auto batch = room.batch();
    shelf = &room.area("Shelf", {6, 2}, {2, 1}, {{0, 0}});
    glasses = &room.item("Glasses", {4, -2}, 2);
    // Without this entry the shelf would not be a place for the glasses.
    glasses->arrayOfAreasToCollideWith.emplace_back(shelf->gameObject().getComponent<Collider2D>());
    glasses->gameObject().addComponent<glassesScript>();
  }
  Vec3 at() const { return glasses->gameObject().transform().position(); }

  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* shelf = nullptr;
  Interactable* glasses = nullptr;
};
}  // namespace

TEST_F(Glasses, ALooseThingDriftsToTheOriginInASecondAndStaysThere) {
  tw.seconds(0.5);
  EXPECT_GT(glm::length(at()), 0.1f);
  tw.seconds(0.6);
  EXPECT_NEAR(glm::length(at()), 0, 1e-4f);
  tw.seconds(1);
  EXPECT_NEAR(glm::length(at()), 0, 1e-4f);
}

TEST_F(Glasses, AFingerCarriesItWithoutADriftAndAPlaceKeepsIt) {
  tw.frames(1);
  room.touchDown({4, -2});
  room.moveTo({3, 3});
  const Vec3 carried = at();
  tw.seconds(0.5);
  EXPECT_NEAR(glm::length(at() - carried), 0, 1e-4f);
  room.moveTo({6, 2});
  room.release();
  // Longer than a whole drift, so a thing still drifting would have left (6, 2) for the origin.
  tw.seconds(1.5);
  ASSERT_NE(glasses->gameObject().transform().parent(), nullptr);  // on the shelf's point
  EXPECT_NEAR(at().x, 6, 1e-3f);
  EXPECT_NEAR(at().y, 2, 1e-3f);
}
