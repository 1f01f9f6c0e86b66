#include "world/camera_controller1.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/animator.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"
#include "world/camera_controller.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A 28 x 16 room on a 1280 x 720 screen seen by an orthographic camera of size 5: the view is
// 17.78 x 10, so x runs over [-5.11, 5.11] and y over [-3, 3].
class CameraController1Test : public ::testing::Test {
 protected:
  CameraController1Test() {
    GameObject& background = tw->createObject("Background");
    background.addComponent<SpriteRenderer>(Sprite{.name = "living_room/background", .size = {28, 16}});
    GameObject& cameraObject = tw->createObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition({2, 1, -10});
    cameraObject.addComponent<Camera>();
    controller = &cameraObject.addComponent<CameraController1>();
    controller->bg = background.transform();
    canvas = &tw->createObject("Canvas").transform();
    canvas->gameObject().addComponent<Canvas>();
  }

  // A UI button at a pixel of the 1920 x 1080 reference canvas (1280 x 720 screen: scale 2/3),
  // with a collider and an animator, and the given children below it.
  GameObject& button(const std::string& name, Vec2 reference) {
    GameObject& b = tw->createObject(name, canvas);
    auto& rect = b.addComponent<RectTransform>();
    rect.anchoredPosition = reference - Vec2{960, 540};
    rect.sizeDelta = {200, 200};
    b.addComponent<Image>();
    b.addComponent<Button>().onClick.push_back([this, name] { clicks.push_back(name); });
    b.addComponent<BoxCollider2D>();
    b.addComponent<Animator>();
    controller->myButtons.push_back(b);
    return b;
  }

  // A lock below a button: button / holder / lock, the lock's name being its unlock key.
  void lock(GameObject& b, const std::string& key) {
    GameObject& holder = tw->createObject(b.name + " holder", &b.transform());
    tw->createObject(key, &holder.transform());
  }

  static bool inert(const GameObject& b) {
    return !b.getComponent<Button>()->enabled() && !b.getComponent<Collider2D>()->enabled() &&
           !b.getComponent<Animator>()->enabled();
  }
  static bool live(const GameObject& b) {
    return b.getComponent<Button>()->enabled() && b.getComponent<Collider2D>()->enabled() &&
           b.getComponent<Animator>()->enabled();
  }

  void tap(Vec2 pixel) {
    tw->input().touchDown(0, pixel);
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }

  Vec3 cameraPosition() const { return controller->transform().position(); }

  // Frames until the tour is over (at most 12 s), with the camera's position after each.
  std::vector<Vec3> runTour() {
    std::vector<Vec3> path;
    controller->CameraAnimation();
    for (int i = 0; i < 12 * 60 && CameraController1::stop; ++i) {
      tw.frames(1);
      path.push_back(cameraPosition());
    }
    return path;
  }

  TestWorld tw;
  CameraController1* controller;
  Transform* canvas;
  std::vector<std::string> clicks;
};

}  // namespace

TEST_F(CameraController1Test, LimitsKeepTheViewInsideTheBackgroundOnBothAxes) {
  tw.frames(1);
  EXPECT_NEAR(controller->minimum_CameraX, -14 + 5 * 1280.0f / 720, 1e-4);
  EXPECT_NEAR(controller->maximum_CameraX, 14 - 5 * 1280.0f / 720, 1e-4);
  EXPECT_NEAR(controller->minimum_CameraY, -3, 1e-4);
  EXPECT_NEAR(controller->maximum_CameraY, 3, 1e-4);
  EXPECT_EQ(controller->bgTransform.get(), controller->bg.get());
  EXPECT_EQ(CameraController1::instance.get(), controller);
  EXPECT_TRUE(controller->isTouchEnabled);
}

TEST_F(CameraController1Test, TourVisitsTheSevenTargetsInOrderThenAllowsPanning) {
  tw.frames(1);
  ASSERT_TRUE(CameraController1::stop);
  const float minX = controller->minimum_CameraX, maxX = controller->maximum_CameraX;
  const float minY = controller->minimum_CameraY, maxY = controller->maximum_CameraY;
  const std::vector<Vec3> targets{{minX, 1, -10},    {minX, maxY, -10}, {maxX, maxY, -10}, {maxX, minY, -10},
                                  {minX, minY, -10}, {minX, 0, -10},    {0, 0, -10}};

  const std::vector<Vec3> path = runTour();
  ASSERT_FALSE(CameraController1::stop) << "the tour never ended";
  // Each move takes 1 s; the next one starts on the frame after the previous one completed.
  EXPECT_NEAR(path.size() / 60.0, 7.0, 0.2);
  std::size_t next = 0;
  for (const Vec3& p : path)
    if (next < targets.size() && glm::length(p - targets[next]) < 1e-4f) ++next;
  EXPECT_EQ(next, targets.size()) << "reached only " << next << " of the targets in order";
  EXPECT_LT(glm::length(path.back() - Vec3{0, 0, -10}), 1e-4f);

  // Panning now works on both axes: a finger 1 unit right and 1 up moves the camera 1 left, 1 down.
  const float pixelsPerUnit = 720 / 10.0f;
  tw->input().touchDown(0, {640, 360});
  tw.frames(1);
  tw->input().touchMove(0, {640 + pixelsPerUnit, 360 + pixelsPerUnit});
  tw.frames(1);
  EXPECT_NEAR(cameraPosition().x, -1, 1e-3);
  EXPECT_NEAR(cameraPosition().y, -1, 1e-3);
  EXPECT_EQ(cameraPosition().z, -10);
  // ...and stops at the limits.
  tw->input().touchMove(0, {640 + 20 * pixelsPerUnit, 360 + 20 * pixelsPerUnit});
  tw.frames(1);
  EXPECT_NEAR(cameraPosition().x, minX, 1e-4);
  EXPECT_NEAR(cameraPosition().y, minY, 1e-4);
}

TEST_F(CameraController1Test, NoPanBeforeTheTourNorWhileTheRoomHoldsTheCamera) {
  const Vec3 start = cameraPosition();
  tw->input().touchDown(0, {640, 360});
  tw.frames(1);
  tw->input().touchMove(0, {500, 300});
  tw.frames(2);
  EXPECT_FALSE(controller->onTouchMove);
  EXPECT_EQ(cameraPosition(), start);
  tw->input().touchUp(0);
  tw.frames(1);

  runTour();
  // A drag or a tapped prop holds the shared camera flag: this camera holds still too.
  CameraController::stop = true;
  tw->input().touchDown(0, {640, 360});
  tw.frames(1);
  tw->input().touchMove(0, {500, 300});
  tw.frames(2);
  EXPECT_EQ(cameraPosition(), (Vec3{0, 0, -10}));
}

TEST_F(CameraController1Test, ButtonsAreHeldInertDuringTheTourAndTakeTheirLockStatesAfter) {
  GameObject& open = button("Tv", {300, 300});
  lock(open, "TvLock");
  GameObject& closed = button("Radio", {700, 300});
  lock(closed, "RadioLock");
  GameObject& plain = button("Lamp", {1100, 300});
  GameObject& twoChildren = button("Shelf", {1500, 300});
  lock(twoChildren, "ShelfLock");
  tw->createObject("Shelf decoration", &twoChildren.transform());
  twoChildren.getComponent<Button>()->setEnabled(false);
  tw->settings().setInt("TvLock", 1);
  tw->settings().setInt("ShelfLock", 1);

  tw.frames(1);
  EXPECT_TRUE(inert(open)) << "an open lock's button is held during the tour";
  EXPECT_TRUE(live(closed)) << "a closed lock's button is left as the scene has it";
  EXPECT_TRUE(live(plain));
  EXPECT_FALSE(twoChildren.getComponent<Button>()->enabled()) << "not lockable: left as the scene has it";

  // 300 reference pixels from the left and bottom is 200 screen pixels.
  tap({200, 200});
  EXPECT_TRUE(clicks.empty()) << "pressed during the tour";

  runTour();
  EXPECT_TRUE(live(open));
  EXPECT_TRUE(inert(closed));
  EXPECT_TRUE(live(plain));
  EXPECT_TRUE(live(twoChildren));
  tap({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"Tv"});
}

TEST_F(CameraController1Test, MissingWiringIsLoggedAndPinsTheCamera) {
  controller->bg = nullptr;
  GameObject& lockless = button("Box", {300, 300});
  tw->createObject("Box holder", &lockless.transform());
  tw.frames(1);
  EXPECT_TRUE(tw.logged("CameraController1: no background sprite to pan over; the camera stays where it is"));
  EXPECT_TRUE(tw.logged("CameraController1: lockable button Box has no lock object"));
  runTour();
  EXPECT_TRUE(inert(lockless)) << "a lock that cannot be read counts as closed";
  EXPECT_EQ(controller->minimum_CameraX, controller->maximum_CameraX);
  EXPECT_EQ(controller->minimum_CameraY, controller->maximum_CameraY);
}
