/*
 * Checks transforms in small object trees: reparenting with and without keeping the world pose,
 * world values read again after changes higher up, sibling order and paths, and lookAt. Expected
 * numbers come from composing the parents' scale, rotation and position by hand. Several tests
 * continue from the state the previous lines left, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "expect_near.h"
#include "platform/world.h"
#include "support/test_world.h"

using namespace platform;

using testing_support::TestWorld;

TEST(Transform, KeepWorldReparentingAndWorldSetters) {
  World w;
  GameObject& parent = w.createObject("parent");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalScale({2, 2, 1});
  parent.transform().setLocalRotation(quatFromZDegrees(90));
  GameObject& child = w.createObject("child");
  child.transform().setPosition({11, 1, 0});

  // Keeping the world pose means new local values: the offset (1, 1) turned back by 90 degrees and
  // halved is (0.5, -0.5), and the local scale becomes 0.5.
  child.transform().setParent(&parent.transform(), true);
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-5);
  EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);

  GameObject& other = w.createObject("other");
  other.transform().setParent(&parent.transform(), false);
  other.transform().setLocalPosition({1, 0, 0});
  // Rotated 90 degrees and scaled 2: local x maps to world +y by 2.
  EXPECT_NEAR(other.transform().position().x, 10, 1e-5);
  EXPECT_NEAR(other.transform().position().y, 2, 1e-5);

  // A world setter has to undo the parent: the offset (-10, 0) turned back and halved is local (0,
  // 5).
  other.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(other.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(other.transform().position().y, 0, 1e-5);
}

// World values are cached; every kind of change up the chain (a move, a new parent, a copy) must
// show at once in a descendant that was read before.
TEST(Transform, CachedWorldValuesFollowEveryChangeUpTheChain) {
  World w;
  GameObject& a = w.createObject("a");
  GameObject& b = w.createObject("b", &a.transform());
  GameObject& c = w.createObject("c", &b.transform());
  c.transform().setLocalPosition({1, 0, 0});
  // This read comes before the changes; without it there would be no earlier value that could go
  // stale.
  EXPECT_NEAR(c.transform().position().x, 1, 1e-5);

  a.transform().setLocalPosition({5, 0, 0});
  EXPECT_NEAR(c.transform().position().x, 6, 1e-5);
  // c's local 1 is now stretched to 3, and a adds 5.
  b.transform().setLocalScale({3, 3, 1});
  EXPECT_NEAR(c.transform().position().x, 8, 1e-5);

  GameObject& d = w.createObject("d");
  d.transform().setLocalPosition({0, 10, 0});
  // b keeps its own local values and scale of 3 but loses a's 5 and gains d's 10 in y.
  b.transform().setParent(&d.transform(), false);
  EXPECT_NEAR(c.transform().position().y, 10, 1e-5);
  EXPECT_NEAR(c.transform().position().x, 3, 1e-5);

  // c stands at (3, 10) by now, so a copy that kept its cached position would fail here.
  GameObject& copy = w.instantiate(c, {2, 2, 0}, kIdentityQuat, nullptr);
  EXPECT_NEAR(copy.transform().position().x, 2, 1e-5);
  EXPECT_NEAR(copy.transform().position().y, 2, 1e-5);
}

TEST(Transform, SiblingOrderAndPaths) {
  World w;
  GameObject& room = w.createObject("room");
  for (const char* n : {"a", "b", "c"}) w.createObject(n, &room.transform());
  Transform& c = *room.transform().find("c");
  c.setAsFirstSibling();
  std::string order;
  for (Transform* t : room.transform().children()) order += t->gameObject().name;
  EXPECT_EQ(order, "cab");
  EXPECT_EQ(c.siblingIndex(), 0);
  GameObject& leaf = w.createObject("leaf", &c);
  EXPECT_EQ(leaf.path(), "room/c/leaf");
  EXPECT_EQ(w.find("room/c/leaf"), &leaf);
  // A bare name is enough, even two levels below the root.
  EXPECT_EQ(w.find("leaf"), &leaf);
  // A cycle is refused.
  room.transform().setParent(&leaf.transform());
  EXPECT_EQ(room.transform().parent(), nullptr);
}

TEST(Transform, LookAtTurnsForwardTowardsThePoint) {
  struct Case {
    Vec3 from, at;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 5}}, {{0, 0, 0}, {3, 0, 0}},  {{1, 2, 3}, {-4, 2, 3}},
      {{0, 0, 0}, {1, 1, 1}}, {{0, 0, 0}, {0, -2, 0}}, {{0.5f, 0.1f, 0}, {0.5f, 0.2f, -3}},
  };
  TestWorld tw;
  GameObject& o = tw->createObject("ball");
  for (const Case& c : cases) {
    o.transform().setPosition(c.from);
    o.transform().lookAt(c.at);
    expectNear(o.transform().forward(), glm::normalize(c.at - c.from), "forward");
    const Vec3 up = o.transform().rotation() * Vec3(0, 1, 0);
    // Straight up or down there is no upright to keep, so the (0, -2, 0) case, whose direction has
    // y = -1, skips this.
    if (std::abs(glm::normalize(c.at - c.from).y) < 0.99f) {
      EXPECT_GT(up.y, 0) << "kept upright";
    }
    // The same object turns again in each case, and its rotation must stay of unit length
    // throughout.
    EXPECT_NEAR(glm::length(o.transform().rotation()), 1, 1e-5f);
  }
  const Quat before = o.transform().rotation();
  // The direction to its own position has zero length and cannot be normalised.
  o.transform().lookAt(o.transform().position());
  EXPECT_EQ(o.transform().rotation(), before) << "its own position changes nothing";
}
