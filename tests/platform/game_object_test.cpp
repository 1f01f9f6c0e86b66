/*
 * Checks that a leaf's activeInHierarchy stays right when it or an object above it is switched or
 * re-parented.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/world.h"

using namespace platform;

TEST(GameObject, ActiveInHierarchyFollowsEveryChangeAfterItWasAsked) {
  World w;
  GameObject& root = w.createObject("Root");
  GameObject& middle = w.createObject("Middle", &root.transform());
  GameObject& leaf = w.createObject("Leaf", &middle.transform());
  GameObject& other = w.createObject("Other");
  ASSERT_TRUE(leaf.activeInHierarchy());  // the answer is now cached down the chain
  // The steps build on each other: `other` is switched off while unrelated to the leaf, so nothing
  // changes until `middle` moves below it, and switching it on again revives the leaf.
  const std::vector<std::pair<std::function<void()>, bool>> steps{
      {[&] { root.setActive(false); }, false},
      {[&] { root.setActive(true); }, true},
      {[&] { other.setActive(false); }, true},
      {[&] { middle.transform().setParent(&other.transform()); }, false},
      {[&] { other.setActive(true); }, true},
      {[&] { leaf.setActive(false); }, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(leaf.activeInHierarchy(), steps[i].second) << "step " << i;
  }
}
