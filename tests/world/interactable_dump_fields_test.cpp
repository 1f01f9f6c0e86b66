/*
 * Checks that an object dump carries isAllowToDrag and isOnGround for an object with an
 * Interactable, and leaves isOnGround out for an object without one.
 */
#include <gtest/gtest.h>

#include "platform/object_dump.h"
#include "support/test_world.h"
#include "world/interactable.h"

TEST(InteractableDumpFields, DumpsOfInteractablesTellGroundAndDraggability) {
  testing_support::TestWorld tw;
  platform::GameObject& toy = tw->createObject("Toy");
  toy.addComponent<Interactable>().isAllowToDrag = false;
  const std::string dump = platform::dumpObject(toy);
  EXPECT_NE(dump.find(R"("isAllowToDrag":false,"isOnGround":false})"), std::string::npos) << dump;
  EXPECT_EQ(platform::dumpObject(tw->createObject("Plain")).find("isOnGround"), std::string::npos);
}
