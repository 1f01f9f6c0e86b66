// The top-down camera of the 3D table, the face-a-point helper, and drawing the table through it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "expect_near.h"
#include "platform/camera.h"
#include "platform/gfx/image.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/line_renderer.h"
#include "platform/physics/table_fixture.h"
#include "platform/shape_renderer3d.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Adds a camera that looks straight down: the pitch of 90 degrees points it along -y, and the yaw
// decides which table direction is up on the screen.
Camera& topDownCamera(World& w, float yaw, Vec3 at = {0, 10, 0}) {
  GameObject& o = w.createObject("Main Camera");
  o.tag = "MainCamera";
  o.transform().setPosition(at);
  o.transform().setEulerAngles({90, yaw, 0});
  auto& c = o.addComponent<Camera>();
  c.topDown = true;
  c.orthographicSize = 2.5f;
  return c;
}

}  // namespace

TEST(TopDownCamera, YawTurnsWhatTheScreenShowsOfTheTable) {
  struct Case {
    float yaw;
    // World directions that run to the right and to the top of the screen. At yaw 90 the top is
    // +x, so the right is -z.
    Vec3 screenRight, screenUp;
  };
  const Case cases[] = {
      {0, {1, 0, 0}, {0, 0, 1}},
      {90, {0, 0, -1}, {1, 0, 0}},
      {180, {-1, 0, 0}, {0, 0, -1}},
      {270, {0, 0, 1}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh world for each yaw keeps a single main camera in it.
    TestWorld tw;
    tw->screen() = {800, 400};
    Camera& cam = topDownCamera(tw.world(), c.yaw, {1, 10, 2});
    EXPECT_NEAR(cam.yawDegrees(), c.yaw, 1e-3f);
    const Vec3 centre(1, 0, 2);
    // Half the view's height is 2.5 world units over 200 pixels.
    expectNear(cam.screenToPlanePoint({400, 200, 0}, 0), centre, "middle of the screen");
    // Pixel 600 is 200 right of the middle, and at 2.5 / 200 = 0.0125 units a pixel that is 2.5
    // units.
    expectNear(cam.screenToPlanePoint({600, 200, 0}, 0), centre + c.screenRight * 2.5f, "right");
    // Raising the plane to 0.3 changes only y: the view is orthographic, so height does not shift
    // x or z.
    expectNear(cam.screenToPlanePoint({400, 400, 0}, 0.3f), centre + c.screenUp * 2.5f + Vec3(0, 0.3f, 0),
               "top");
    expectNear(cam.screenToWorldPoint({400, 200, 10}), centre, "depth = the camera's height");
    // The way back: 1.25 units right are 100 pixels and 2.5 up are 200; z is the distance from the
    // camera.
    const Vec3 back = cam.worldToScreenPoint(centre + c.screenRight * 1.25f + c.screenUp * 2.5f);
    expectNear(back, {500, 400, 10}, "world to screen");
    const Ray ray = cam.screenPointToRay({600, 200, 0});
    // Rays run parallel, so the pixel moves the origin at camera height and leaves the direction
    // alone.
    expectNear(ray.origin, centre + c.screenRight * 2.5f + Vec3(0, 10, 0), "ray origin");
    expectNear(ray.direction, {0, -1, 0}, "ray direction");
  }
}

TEST(TopDownCamera, SideCamerasStillIgnoreRotation) {
  TestWorld tw;
  tw->screen() = {800, 400};
  GameObject& o = tw->createObject("Main Camera");
  o.transform().setPosition({3, 4, -10});
  o.transform().setEulerAngles({0, 0, 45});
  Camera& cam = o.addComponent<Camera>();
  expectNear(cam.screenToWorldPoint({400, 200, 10}), {3, 4, 0}, "centre");
  // Half the height is 5 units here, so the corner is 10 right and 5 up from (3, 4), with no trace
  // of the 45 degree roll.
  expectNear(cam.screenToWorldPoint({800, 400, 10}), {13, 9, 0}, "corner");
  EXPECT_EQ(cam.yawDegrees(), 0);
}

TEST(TopDownCamera, DrawsTheTableBallsAndAimingLine) {
  TestWorld tw;
  World& w = tw.world();
  w.screen() = {640, 360};
  Camera& cam = topDownCamera(w, 0);
  cam.orthographicSize = 2.4f;
  cam.backgroundColor = {0.2f, 0.15f, 0.1f, 1};
  const testing_support::Table table = testing_support::buildTable(w);
  auto& line = table.cue->addComponent<LineRenderer>();
  // In local space the line follows the ball, so the lookAt below turns its +z towards +x.
  line.useWorldSpace = false;
  line.positions = {{0, 0, 0}, {0, 0, 2}};
  line.startColor = {1, 0.92f, 0.016f, 1};
  line.endColor = {1, 0, 0, 1};
  table.cue->transform().lookAt(Vec3(1, 0.1f, 0));  // the line runs towards +x, along the table

  gfx::HeadlessTarget target(640, 360);
  ASSERT_TRUE(target) << target.error();
  gfx::drawWorld(w, target.renderer());
  if (const char* out = std::getenv("PLAYHOUSE_TABLE_SHOT")) target.savePng(out);
  const gfx::Image img = target.image();
  auto at = [&](Vec3 world) {
    const Vec3 s = cam.worldToScreenPoint(world);
    // Screen y counts up from the bottom but image rows count down from the top.
    return img.at(int(s.x), 359 - int(s.y));
  };
  auto brightness = [](gfx::Rgba8 p) { return int(p.r) + p.g + p.b; };
  const gfx::Rgba8 cloth = at({0, 0, 1});
  EXPECT_GT(cloth.g, cloth.r + 40) << "green cloth";
  const gfx::Rgba8 cushion = at({0, 0.2f, 2.15f});
  EXPECT_GT(cushion.r, cushion.b + 40) << "wooden cushion";
  // The cue ball reads as round: lit at its top left, darker at its bottom right rim.
  const Vec3 cue = table.cue->transform().position();
  // At 360 / 4.8 = 75 pixels a unit, the samples lie about 3 and 5 pixels from the centre on each
  // axis.
  EXPECT_GT(brightness(at(cue + Vec3(-0.04f, 0, 0.04f))), brightness(at(cue + Vec3(0.07f, 0, -0.07f))) + 60);
  EXPECT_GT(brightness(at(cue)), 450) << "a white ball";
  // The aiming line: yellow near the ball, redder at its end.
  const gfx::Rgba8 lineStart = at(cue + Vec3(0.3f, 0, 0)), lineEnd = at(cue + Vec3(1.9f, 0, 0));
  EXPECT_GT(lineStart.g, 150);
  EXPECT_GT(lineEnd.r, 200);
  EXPECT_LT(lineEnd.g, lineStart.g - 80);
  // Outside the table: the camera's background.
  const gfx::Rgba8 floor = at({0, 0, -2.38f});
  EXPECT_EQ(floor, (gfx::Rgba8{51, 38, 26, 255}));
}
