/*
 * Runs a table of sprite setups through SpriteRenderer::bounds() and compares the world box with
 * corners worked out by hand. Each case becomes a child of one shared parent, with its own scale,
 * z rotation, pivot, flip and draw mode. Expected corners are relative to the child's origin and
 * are shifted by the parent's position before the comparison.
 */
#include "platform/sprite_renderer.h"

#include <gtest/gtest.h>

#include "render_helpers.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(SpriteRenderer, BoundsFollowScaleRotationPivotFlipAndDrawMode) {
  struct Case {
    const char* what;
    Vec2 spriteSize, pivot;
    Vec3 scale;
    float angle;
    bool flipX;
    SpriteDrawMode mode;
    // Turned 90 degrees about its bottom left, a 2 by 1 sprite spans x from -1 to 0 and y from 0
    // to 2.
    Vec2 min, max;
  };
  const Case cases[] = {
      {"centred", {2, 1}, {0.5f, 0.5f}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {-1, -0.5f}, {1, 0.5f}},
      {"scaled", {2, 1}, {0.5f, 0.5f}, {2, 3, 1}, 0, false, SpriteDrawMode::Simple, {-2, -1.5f}, {2, 1.5f}},
      {"pivot bottom left", {2, 1}, {0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {0, 0}, {2, 1}},
      {"flip mirrors over pivot",
       {2, 1},
       {0, 0},
       {1, 1, 1},
       0,
       true,
       SpriteDrawMode::Simple,
       {-2, 0},
       {0, 1}},
      {"negative scale mirrors",
       {2, 1},
       {0, 0},
       {-1, 1, 1},
       0,
       false,
       SpriteDrawMode::Simple,
       {-2, 0},
       {0, 1}},
      {"turned 90", {2, 1}, {0, 0}, {1, 1, 1}, 90, false, SpriteDrawMode::Simple, {-1, 0}, {0, 2}},
      {"turned 45",
       {2, 2},
       {0.5f, 0.5f},
       {1, 1, 1},
       45,
       false,
       SpriteDrawMode::Simple,
       {-1.4142f, -1.4142f},
       {1.4142f, 1.4142f}},
      {"sliced uses size",
       {2, 1},
       {0.5f, 0.5f},
       {1, 1, 1},
       0,
       false,
       SpriteDrawMode::Sliced,
       {-2, -1},
       {2, 1}},
      {"tiled uses size", {2, 1}, {0.5f, 0.5f}, {2, 1, 1}, 0, false, SpriteDrawMode::Tiled, {-4, -1}, {4, 1}},
  };
  TestWorld tw;
  GameObject& parent = tw->createObject("parent");
  parent.transform().setPosition({10, 20, 5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = tw->createObject(c.what, &parent.transform());
    o.transform().setLocalScale(c.scale);
    o.transform().setLocalRotation(quatFromZDegrees(c.angle));
    auto& r = o.addComponent<SpriteRenderer>(Sprite{"x", c.spriteSize, c.pivot});
    r.flipX = c.flipX;
    r.drawMode = c.mode;
    // Set for every case, but it counts only when sliced or tiled: tiled, a width of 4 times scale
    // 2 gives x from -4 to 4.
    r.size = {4, 2};
    const Bounds b = r.bounds();
    // Both corners keep the parent's z of 5, as the sprite has no depth.
    expectNear(b.min(), Vec3(c.min + Vec2(10, 20), 5));
    expectNear(b.max(), Vec3(c.max + Vec2(10, 20), 5));
  }
}
