/*
 * Checks the vertex strip a line builds from its points, two vertices to a point, with width and
 * colour blended from start to end. The strip is worked out from the current fields at each
 * strip() call. The object's transform counts only with world space off, and a material multiplies
 * the colours.
 */
#include "platform/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render_helpers.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(LineRenderer, StripRunsWidthAndColourAlongTheLineInWorldOrLocalSpace) {
  TestWorld tw;
  GameObject& o = tw->createObject("thread");
  o.transform().setPosition({1, 1, 0});
  auto& line = o.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  line.startWidth = 1;
  line.endWidth = 0.5f;
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  auto strip = line.strip();
  ASSERT_EQ(strip.size(), 6u);
  EXPECT_NEAR(strip[0].position.y - strip[1].position.y, 1.0f, 1e-5f);
  EXPECT_NEAR(strip[2].position.y - strip[3].position.y, 0.75f, 1e-5f);
  EXPECT_NEAR(strip[4].position.y - strip[5].position.y, 0.5f, 1e-5f);
  EXPECT_EQ(strip[2].color, (Color{0.5f, 0, 0.5f, 1}));
  expectNear(line.bounds().min(), {-0.5f, -0.5f, 0});

  line.useWorldSpace = false;
  strip = line.strip();
  // Now the object's position (1, 1) is added: 4 + 1 = 5 across, and 1 less half the end width,
  // 0.25, gives 0.75.
  EXPECT_NEAR(strip[5].position.x, 5, 1e-5f);
  EXPECT_NEAR(strip[5].position.y, 0.75f, 1e-5f);
  line.setPosition(7, {0, 0, 0});
  EXPECT_TRUE(tw.logged("error: line renderer on thread: position index 7 is out of range (3 positions)"));
  line.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};  // a right-angle joint keeps its full width
  strip = line.strip();
  // The two vertices lie on the joint's diagonal, sqrt(2) times the middle width of 0.75 apart,
  // about 1.06.
  EXPECT_NEAR(glm::length(strip[2].position - strip[3].position), std::sqrt(2.0f) * 0.75f, 1e-4f);
}

TEST(LineRenderer, AMaterialTintsBothEndsOfTheStripAndAnInstanceSharesIt) {
  TestWorld tw;
  GameObject& o = tw->createObject("thread");
  auto& line = o.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {2, 0, 0}};
  line.startColor = {1, 0.5f, 0, 1};
  line.endColor = {0, 1, 1, 0.5f};
  line.material =
      std::make_shared<const Material>(Material{.name = "string", .color = {0.5f, 0.5f, 1, 0.5f}});
  const auto strip = line.strip();
  ASSERT_EQ(strip.size(), 4u);
  EXPECT_EQ(strip[0].color, (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(strip[3].color, (Color{0, 0.5f, 1, 0.25f}));
  const GameObject& copy = tw->instantiate(o);
  // Compares pointers, so the copy must hold the same material object, not an equal one.
  EXPECT_EQ(copy.getComponent<LineRenderer>()->material, line.material);
}
