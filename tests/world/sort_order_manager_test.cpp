/*
 * Checks that grounded items get sorting orders by depth while an item off the ground keeps its
 * own. Items are built inside a batch, one frame runs, and ordersOf then reads back each item's
 * sprites, children included.
 */
#include "world/sort_order_manager.h"

#include <gtest/gtest.h>

#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
std::vector<int> ordersOf(const GameObject& o) {
  std::vector<int> orders;
  for (auto* s : o.getComponentsInChildren<SpriteRenderer>(true)) orders.push_back(s->sortingOrder);
  return orders;
}
}  // namespace

TEST(SortOrderManager, LowerGroundedObjectsDrawInFrontSpriteBySprite) {
  TestWorld tw;
  RoomFixture room(tw);
  Interactable *high, *low, *middle, *carried;
  {
    auto batch = room.batch();
    for (auto [name, y, at] : {std::tuple{"Low", -3.f, &low},
                               {"High", -1.f, &high},
                               {"Middle", -2.f, &middle},
                               {"Carried", -2.5f, &carried}}) {
      *at = &room.item(name, {0, y});
      // The lid gives each item a second sprite, so an item takes two consecutive orders. High
      // ends at 371, Middle therefore starts at 372 and Low at 374.
      tw->createObject("Lid", &(*at)->transform()).addComponent<SpriteRenderer>().sortingOrder = 1;
      (*at)->isOnGround = std::string(name) != "Carried";
    }
  }
  tw.frames(1);
  // High stands at y -1: its own depth sort puts its lowest sprite at 360 + 10.
  EXPECT_EQ(ordersOf(high->gameObject()), (std::vector<int>{370, 371}));
  EXPECT_EQ(ordersOf(middle->gameObject()), (std::vector<int>{372, 373}));
  EXPECT_EQ(ordersOf(low->gameObject()), (std::vector<int>{374, 375}));
  EXPECT_EQ(ordersOf(carried->gameObject()), (std::vector<int>{0, 1}));  // not on the ground
}
