#include "world/camera_controller.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"
#include "world/main_script.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// 1280 x 720 screen, orthographic size 5: 72 pixels per world unit, the view 17.78 x 10.
constexpr float kPixelsPerUnit = 72;
constexpr float kHalfViewWidth = 5 * 1280.0f / 720;
const Vec2 kCentre{640, 360};

// A room whose background sprite is `width` x 10 at x `backgroundX`, seen by a camera at
// (cameraX, 0.5) that carries the CameraController; one frame has run.
CameraController& buildRoom(TestWorld& tw, float width, float backgroundX = 0, float cameraX = 0) {
  GameObject& background = tw->createObject("Background");
  background.transform().setPosition({backgroundX, 0, 0});
  background.addComponent<SpriteRenderer>(Sprite{.name = "kitchen/background", .size = {width, 10}});
  tw->createObject("Room").addComponent<MainScript>().bgTransform = background.transform();
  GameObject& cameraObject = tw->createObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().setPosition({cameraX, 0.5f, -10});
  cameraObject.addComponent<Camera>();
  auto& controller = cameraObject.addComponent<CameraController>();
  tw.frames(1);
  return controller;
}

void down(TestWorld& tw, Vec2 pixel) {
  tw->input().touchDown(0, pixel);
  tw.frames(1);
}
void move(TestWorld& tw, Vec2 pixel) {
  tw->input().touchMove(0, pixel);
  tw.frames(1);
}
void up(TestWorld& tw) {
  tw->input().touchUp(0);
  tw.frames(1);
}
// The finger at the centre moved by this many world units to the right.
Vec2 fingerAt(float unitsRight) {
  return kCentre + Vec2{unitsRight * kPixelsPerUnit, 0};
}

class CameraControllerTest : public ::testing::Test {
 protected:
  Vec3 camera() const { return controller.transform().position(); }

  TestWorld tw;
  CameraController& controller = buildRoom(tw, 32);
};

}  // namespace

TEST(CameraControllerLimits, ComeFromTheBackgroundSpriteAndTheScreen) {
  struct Case {
    float width, backgroundX;
    float min, max;
  } cases[] = {
      {32, 0, -16 + kHalfViewWidth, 16 - kHalfViewWidth},
      {20, 5, 5 - 10 + kHalfViewWidth, 5 + 10 - kHalfViewWidth},
      // Exactly as wide as the view: both limits are the background's x, the camera cannot move.
      {2 * kHalfViewWidth, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "background " << c.width << " wide at x " << c.backgroundX);
    TestWorld tw;
    CameraController& cc = buildRoom(tw, c.width, c.backgroundX, c.backgroundX);
    EXPECT_NEAR(cc.minimum_CameraX, c.min, 1e-4);
    EXPECT_NEAR(cc.maximum_CameraX, c.max, 1e-4);
    // A long slide either way never takes the view past the background.
    for (float units : {-30.0f, 30.0f}) {
      down(tw, kCentre);
      move(tw, fingerAt(units));
      EXPECT_NEAR(cc.transform().position().x, units < 0 ? c.max : c.min, 1e-4);
      up(tw);
    }
  }
}

TEST_F(CameraControllerTest, TheRoomFollowsTheFingerSideways) {
  EXPECT_EQ(CameraController::instance.get(), &controller);
  EXPECT_TRUE(controller.isTouchEnabled);
  down(tw, kCentre);
  EXPECT_TRUE(controller.onTouchMove);
  EXPECT_EQ(controller.CameraStartingPostion, (Vec3{0, 0.5f, -10}));
  // One unit left (and some up: y never pans) moves the camera one unit right.
  move(tw, fingerAt(-1) + Vec2{0, 100});
  EXPECT_NEAR(camera().x, 1, 1e-4);
  EXPECT_EQ(camera().y, 0.5f);
  EXPECT_EQ(camera().z, -10);
  move(tw, fingerAt(-4));
  EXPECT_NEAR(camera().x, 4, 1e-4);
  // ...until the camera reaches its maximum.
  move(tw, fingerAt(-12));
  EXPECT_NEAR(camera().x, controller.maximum_CameraX, 1e-4);
  up(tw);
  EXPECT_FALSE(controller.onTouchMove);
  // A new pan starts from where the camera is.
  down(tw, kCentre);
  move(tw, fingerAt(2));
  EXPECT_NEAR(camera().x, controller.maximum_CameraX - 2, 1e-4);
}

TEST_F(CameraControllerTest, StopFreezesAPanWhichFollowsAgainWhenClearedBeforeTheLift) {
  down(tw, kCentre);
  move(tw, fingerAt(-1));
  CameraController::stop = true;
  move(tw, fingerAt(-3));
  EXPECT_NEAR(camera().x, 1, 1e-4) << "frozen while held";
  CameraController::stop = false;
  move(tw, fingerAt(-2));
  EXPECT_NEAR(camera().x, 2, 1e-4) << "follows the finger again from where the pan began";
  up(tw);

  // Held when the finger goes down: no pan begins, and clearing the flag later does not start one.
  CameraController::stop = true;
  down(tw, kCentre);
  CameraController::stop = false;
  move(tw, fingerAt(-2));
  EXPECT_FALSE(controller.onTouchMove);
  EXPECT_NEAR(camera().x, 2, 1e-4);
  up(tw);

  // A disabled controller (a pop-up is open) does not pan either.
  controller.setEnabled(false);
  down(tw, kCentre);
  move(tw, fingerAt(-2));
  EXPECT_NEAR(camera().x, 2, 1e-4);
}

TEST_F(CameraControllerTest, TouchesOverUiOrWithASelectionNeverPan) {
  GameObject& canvas = tw->createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& panel = tw->createObject("Panel", &canvas.transform());
  panel.addComponent<RectTransform>().sizeDelta = {600, 600};  // centred, over the screen's centre
  panel.addComponent<Image>();
  down(tw, kCentre);
  move(tw, fingerAt(-2));
  EXPECT_FALSE(controller.onTouchMove);
  EXPECT_EQ(camera().x, 0);
  up(tw);

  panel.setActive(false);
  tw->eventSystem().setSelectedGameObject(&canvas);
  down(tw, kCentre);
  move(tw, fingerAt(-2));
  EXPECT_EQ(camera().x, 0);
  up(tw);

  tw->eventSystem().setSelectedGameObject(nullptr);
  down(tw, kCentre);
  move(tw, fingerAt(-2));
  EXPECT_NEAR(camera().x, 2, 1e-4);
}

TEST_F(CameraControllerTest, ChangeBgAndSetCameraRelatedSettingsFollowANewBackground) {
  GameObject& narrow = tw->createObject("Narrow");
  narrow.addComponent<SpriteRenderer>(Sprite{.name = "kitchen/background", .size = {20, 10}});
  MainScript::instance->bgTransform = narrow.transform();
  controller.ChangeBg();
  EXPECT_EQ(controller.bgTransform.get(), &narrow.transform());
  EXPECT_NEAR(controller.maximum_CameraX, 16 - kHalfViewWidth, 1e-4) << "limits wait for the settings call";
  controller.SetCameraRelatedSettings();
  EXPECT_NEAR(controller.maximum_CameraX, 10 - kHalfViewWidth, 1e-4);
}

TEST(CameraControllerWiring, WithoutABackgroundTheCameraStaysAndSaysWhy) {
  TestWorld tw;
  GameObject& cameraObject = tw->createObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().setPosition({1.5f, 0, -10});
  cameraObject.addComponent<Camera>();
  auto& controller = cameraObject.addComponent<CameraController>();
  tw.frames(1);
  EXPECT_TRUE(tw.logged("CameraController: the scene has no MainScript to take the background from"));
  EXPECT_TRUE(tw.logged("CameraController: no background sprite to pan over; the camera stays where it is"));
  down(tw, kCentre);
  move(tw, fingerAt(-3));
  EXPECT_EQ(controller.transform().position().x, 1.5f);
}

TEST(CameraControllerScreens, FromFourByThreeToTwentyOneByNineTheViewStaysInsideTheRoomOrCentred) {
  struct Case {
    int width, height;
    float roomWidth;
    bool roomWiderThanView;
  } cases[] = {
      {1024, 768, 32, true}, {1280, 720, 32, true}, {2340, 1080, 32, true},  {2560, 1080, 32, true},
      {1024, 768, 20, true}, {1280, 720, 20, true}, {2340, 1080, 20, false}, {2560, 1080, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", room " << c.roomWidth << " wide");
    TestWorld tw;
    tw->screen().width = c.width;
    tw->screen().height = c.height;
    CameraController& cc = buildRoom(tw, c.roomWidth, 2, 2);
    const float halfView = 5.0f * c.width / c.height;
    const Vec2 centre{c.width / 2.0f, c.height / 2.0f};
    // Long slides both ways, then small ones: the view never shows past the room, and a room
    // narrower than the view stays in its middle without jumping.
    for (float pixels : {-3000.0f, 3000.0f, -10.0f, 10.0f, -1.0f}) {
      down(tw, centre);
      move(tw, centre + Vec2{pixels, 0});
      const float x = cc.transform().position().x;
      if (c.roomWiderThanView) {
        EXPECT_GE(x - halfView, 2 - c.roomWidth / 2 - 1e-4f) << pixels;
        EXPECT_LE(x + halfView, 2 + c.roomWidth / 2 + 1e-4f) << pixels;
      } else {
        EXPECT_FLOAT_EQ(x, 2) << pixels;
      }
      up(tw);
    }
  }
}

TEST(CameraControllerScreens, AResizedWindowGetsNewLimitsAndKeepsTheViewInsideTheRoom) {
  TestWorld tw;
  CameraController& cc = buildRoom(tw, 32);
  down(tw, kCentre);  // a long slide to the room's left end at 16:9
  move(tw, fingerAt(30));
  up(tw);
  ASSERT_NEAR(cc.transform().position().x, -16 + kHalfViewWidth, 1e-4);
  tw->screen().width = 2560;
  tw->screen().height = 1080;
  tw.frames(1);
  const float halfView = 5.0f * 2560 / 1080;
  EXPECT_NEAR(cc.minimum_CameraX, -16 + halfView, 1e-4);
  EXPECT_NEAR(cc.maximum_CameraX, 16 - halfView, 1e-4);
  EXPECT_NEAR(cc.transform().position().x, -16 + halfView, 1e-4);
  EXPECT_FLOAT_EQ(cc.transform().position().y, 0.5f);
}
