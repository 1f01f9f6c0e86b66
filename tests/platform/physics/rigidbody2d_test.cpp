/*
 * Steps a 2D world in frames of 0.02 s and checks that Rigidbody2D, its transform and its
 * colliders agree. Many checks come straight after a setter with no frame between, because poses,
 * impulses and parent changes must show at once. Destruction is checked after one more frame.
 * Expected numbers follow from the step length, so another step would need new ones.
 */
#include "platform/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include "physics2d_helpers.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Rigidbody2D, FallsTurnsAndWritesItsPoseBack) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& crate = boxAt(w, "crate", {0, 0});
  // The z of 2 has no meaning to 2D physics; it is there to check that writing the pose back
  // leaves it alone.
  crate.transform().setPosition({0, 0, 2});
  auto& rb = crate.addComponent<Rigidbody2D>();
  // The lid has a collider but no body of its own, so it belongs to the crate's body and moves
  // with it.
  GameObject& lid = boxAt(w, "lid", {0, 1}, {1, 0.2f}, &crate.transform());

  for (int i = 0; i < 50; ++i) tw->frame(0.02);
  // Semi-implicit Euler: y = -g dt^2 n (n + 1) / 2 after n steps.
  const float fallen = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // The sum gives 9.81 * 0.0004 * 1275 = 5.003, not the 4.905 of the exact formula; the tolerance
  // of 0.001 tells the two apart.
  EXPECT_NEAR(crate.transform().position().y, -fallen, 1e-3);
  EXPECT_EQ(crate.transform().position().z, 2);
  EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3);
  EXPECT_EQ(lid.getComponent<BoxCollider2D>()->attachedRigidbody(), &rb);
  EXPECT_EQ(w.physics2d().overlapPoint({0, 1 - fallen})->gameObject().name, "lid");

  // Turning in degrees per second; moved by hand, the body jumps along.
  rb.setGravityScale(0);
  // The crate is still falling at 9.81 m/s, and switching gravity off does not stop that.
  rb.setVelocity({0, 0});
  rb.setAngularDrag(0);
  rb.setAngularVelocity(90);
  for (int i = 0; i < 50; ++i) tw->frame(0.02);
  EXPECT_NEAR(crate.transform().eulerAngles().z, 90, 0.01);
  EXPECT_NEAR(rb.angularVelocity(), 90, 1e-3);
  // It turns about its centre of mass, the lid turning with it.
  const Vec3 lidOffset = lid.transform().position() - crate.transform().position();
  // A quarter turn counter-clockwise takes the offset (0, 1) to (-1, 0). Only the offset is
  // checked, as the crate's origin need not be the point it turns about.
  EXPECT_NEAR(lidOffset.x, -1, 1e-3);
  EXPECT_NEAR(lidOffset.y, 0, 1e-3);

  rb.setAngularVelocity(0);
  crate.transform().setPosition({7, 7, 2});
  EXPECT_NEAR(rb.position().x, 7, 1e-5);
  // No frame has run since the move, so queries must already see the new pose. The lid is still
  // turned, hence one unit to the left of the crate.
  EXPECT_EQ(w.physics2d().overlapPoint({6, 7})->gameObject().name, "lid");
  EXPECT_EQ(w.physics2d().overlapPoint({7, 7})->gameObject().name, "crate");
  // The step must not write an older body pose over the position set by hand.
  tw->frame(0.02);
  EXPECT_NEAR(crate.transform().position().x, 7, 1e-5);
}

TEST(Rigidbody2D, MassForcesSleepAndBodyTypes) {
  TestWorld tw;
  World& w = tw.world();
  w.physics2d().setGravity({0, 0});
  GameObject& big = boxAt(w, "big", {0, 0}, {4, 4});
  auto& rb = big.addComponent<Rigidbody2D>();
  EXPECT_EQ(rb.mass(), 1);  // whatever the size
  rb.addForce({2, 0}, ForceMode2D::Impulse);
  // An impulse shows in the velocity without a step: 2 / 1 = 2. After the mass change the next one
  // adds only 2 / 4, giving 2.5.
  EXPECT_NEAR(rb.velocity().x, 2, 1e-5);
  rb.setMass(4);
  rb.addForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb.velocity().x, 2.5f, 1e-5);

  rb.sleep();
  EXPECT_TRUE(rb.isSleeping());
  tw->frame(0.02);
  // At 2.5 m/s an awake body would have moved 0.05 in this frame.
  EXPECT_EQ(big.transform().position().x, 0);
  rb.wakeUp();
  rb.setVelocity({1, 0});
  tw->frame(0.02);
  EXPECT_NEAR(big.transform().position().x, 0.02f, 1e-5);

  // Kinematic bodies move by their velocity alone; static ones not at all.
  rb.setBodyType(RigidbodyType2D::Kinematic);
  rb.setVelocity({0, 1});
  rb.addForce({100, 0});
  tw->frame(0.02);
  EXPECT_NEAR(big.transform().position().y, 0.02f, 1e-5);
  rb.setBodyType(RigidbodyType2D::Static);
  tw->frame(0.02);
  EXPECT_NEAR(big.transform().position().y, 0.02f, 1e-5);

  rb.setVelocity({NAN, 0});
  EXPECT_TRUE(tw.logged("error: Rigidbody2D on 'big': velocity is not a usable number; ignored"));

  // Not simulated: out of the world, queries included.
  rb.setSimulated(false);
  // The 4 by 4 box has moved only hundredths of a unit, so the origin lies inside it whenever it
  // takes part.
  EXPECT_EQ(w.physics2d().overlapPoint({0, 0}), nullptr);
  rb.setSimulated(true);
  EXPECT_NE(w.physics2d().overlapPoint({0, 0}), nullptr);
}

TEST(Rigidbody2D, CollidersFindTheirBodyAsTheHierarchyChanges) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& cart = w.createObject("cart");
  auto& rb = cart.addComponent<Rigidbody2D>();
  rb.setGravityScale(0);
  GameObject& wheel = boxAt(w, "wheel", {2, 0}, {1, 1}, &cart.transform());
  auto& box = *wheel.getComponent<BoxCollider2D>();
  EXPECT_EQ(box.attachedRigidbody(), &rb);

  wheel.transform().setParent(nullptr);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  rb.setVelocity({1, 0});
  tw->frame(0.02);
  // The cart moved in this frame; the wheel, no longer its child, must stay behind.
  EXPECT_NEAR(wheel.transform().position().x, 2, 1e-6);

  wheel.transform().setParent(&cart.transform());
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  w.destroy(rb);
  tw->frame(0.02);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // Removing the body leaves the collider in the world, now without one.
  EXPECT_EQ(w.physics2d().overlapPoint(Vec2(wheel.transform().position())), &box);

  // A body with colliders below it goes with its object.
  cart.addComponent<Rigidbody2D>();
  // Taken before the destroy, because the wheel goes together with its parent.
  const Vec2 at(wheel.transform().position());
  EXPECT_NE(box.attachedRigidbody(), nullptr);
  w.destroy(cart);
  tw->frame(0.02);
  EXPECT_EQ(w.physics2d().overlapPoint(at), nullptr);
}
