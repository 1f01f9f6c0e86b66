/*
 * Calls a ride's two animation events by name and checks what they do to the drag permission of
 * whoever sits under its stand point. CheckCharacter takes it from a lone rider and
 * CheckCharacter1 gives it back, while the board's collider is switched with the component.
 */
#include "world/animation_script.h"

#include <gtest/gtest.h>

#include "platform/animation_operations.h"
#include "platform/physics/collider2d.h"
#include "support/test_world.h"
#include "world/interactable.h"

using namespace platform;
using testing_support::TestWorld;

TEST(AnimationScript, TheRideHoldsItsRiderAndItsColliderFollowsTheComponent) {
  TestWorld tw;
  auto& board = tw->createObject("SkateBoard");
  auto& collider = board.addComponent<BoxCollider2D>();
  auto& ride = board.addComponent<AnimationScript>();
  ride.skateBoard = board;
  auto& point = tw->createObject("Stand", &board.transform());
  auto& rider = tw->createObject("Rider", &point.transform()).addComponent<Interactable>();
  tw.frames(1);

  animation_operations::call("CheckCharacter", board);
  EXPECT_FALSE(rider.isAllowToDrag);
  animation_operations::call("CheckCharacter1", board);
  EXPECT_TRUE(rider.isAllowToDrag);

  tw->createObject("Passenger", &point.transform());  // two on the board: nobody is held
  // The rider enters this call free, so a flag still true shows that the call did not hold it.
  animation_operations::call("CheckCharacter", board);
  EXPECT_TRUE(rider.isAllowToDrag);

  ride.setEnabled(false);
  EXPECT_FALSE(collider.enabled());
  ride.setEnabled(true);
  EXPECT_TRUE(collider.enabled());
}
