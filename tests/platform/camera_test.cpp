/*
 * Checks how a camera maps between pixels, viewport fractions and world points, and which camera
 * counts as the main one. Each test builds its own TestWorld, sets the screen size or the scene,
 * and asks again after a change, so an answer that was kept too long would show. The conversions
 * are checked against hand-worked corners and then by round trips.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "render_helpers.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Camera, ConversionsRoundTripAndAspectFollowsTheScreen) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(width);
    TestWorld tw;
    tw->screen() = {width, height};
    Camera& cam = camera(tw.world(), {3, -2, -10});
    cam.orthographicSize = 4;
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
    // The orthographic size is half the view height, so 4 gives y from -6 to 2 around the camera's
    // -2, and x reaches 4 * 16 / 9 = 7.11 to either side of 3.
    const float halfW = 4 * 16.0f / 9.0f;
    // The bottom-left pixel is the view's bottom-left corner; z is the distance from the camera.
    expectNear(cam.screenToWorldPoint({0, 0, 0}), {3 - halfW, -6, -10});
    expectNear(cam.screenToWorldPoint({float(width), float(height), 10}), {3 + halfW, 2, 0});
    expectNear(cam.screenToWorldPoint({width / 2.0f, height / 2.0f, 0}), {3, -2, -10});
    for (Vec3 world : {Vec3(0, 0, 0), Vec3(-1.5f, 2.25f, 1), Vec3(7, -5, -10)}) {
      expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(world)), world);
      expectNear(cam.viewportToWorldPoint(cam.worldToViewportPoint(world)), world);
    }
    expectNear(cam.worldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 10});
  }
  TestWorld tw;
  Camera& cam = camera(tw.world());
  tw->screen() = {1000, 500};
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  cam.setAspect(1.5f);
  tw->screen() = {800, 800};
  EXPECT_FLOAT_EQ(cam.aspect(), 1.5f);
  // An aspect set by hand survives the resize above; the width is 2 * 5 * 1.5 = 15, with 5 as the
  // half height.
  EXPECT_FLOAT_EQ(cam.viewBounds().size.x, 15.0f);
  cam.resetAspect();
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

TEST(Camera, MainIsTheFirstActiveEnabledTaggedCameraElseTheFirstCamera) {
  TestWorld tw;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = tw->createObject("plain").addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &plain);
  Camera& disabled = camera(tw.world());
  disabled.setEnabled(false);
  EXPECT_EQ(Camera::main(), &plain);
  Camera& tagged = camera(tw.world());
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &plain);

  // The answer follows scene order, tags and removals as they change.
  Camera& later = tw->createObject("later").addComponent<Camera>();
  later.gameObject().transform().setSiblingIndex(0);
  EXPECT_EQ(Camera::main(), &later) << "moved first in scene order";
  // A parent comes before its children in scene order, so the untagged fallback is `plain` again.
  later.gameObject().transform().setParent(&plain.transform());
  EXPECT_EQ(Camera::main(), &plain) << "now below the plain camera";
  later.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &later) << "tagged after it was listed";
  tw->destroy(later.gameObject());
  tw.frames(1);
  EXPECT_EQ(Camera::main(), &plain) << "destroyed";
}
