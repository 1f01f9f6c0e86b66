/*
 * Checks a toy tied to an anchor by a thread: how the thread is made, follows and disappears, and
 * where the toy may be dragged, hung or sent back. The tests share one fixture, which wires the
 * toy, its thread template and a hook. They run a frame before reading the line, then move the toy
 * directly or by touches in room coordinates, and compare the line's two ends with the anchor and
 * the string's end.
 */
#include "world/attacher_objects.h"

#include <gtest/gtest.h>

#include "platform/line_renderer.h"
#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"
#include "world/thread_handler.h"
#include "world/thread_renderer.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
constexpr Vec2 kStart{-4, 0};
constexpr Vec3 kAnchor{-4, 3, 0};

// A yo-yo tied to an anchor above it, with a thread of `points` points, and a hook with one point
// at (3, 2) that it may hang on.
struct Yoyo {
  // Declared before the room, which is built from it: members are initialised in declaration order
  // and destroyed in reverse.
  TestWorld tw;
  RoomFixture room{tw};
  AttacherObjects* yoyo = nullptr;
  PlacingObjectData* hook = nullptr;
  Transform* end = nullptr;

  explicit Yoyo(int points = 2, MaterialRef material = nullptr) {
    auto batch = room.batch();
    hook = &room.area("Hook", {3, 2}, {1, 1}, {{0, 0}});
    auto& thread = tw->createTemplate("Thread");
    thread.tag = "Thread";
    thread.addComponent<LineRenderer>();
    auto& renderer = thread.addComponent<ThreadRenderer>();
    // The points are listed in the order the line draws them: five points sit at local y 0, 1, 2,
    // 3, 4 and give vertices 0 to 4.
    for (int i = 0; i < points; ++i) {
      auto& p = tw->createObject("ThreadPoint" + std::to_string(i), &thread.transform());
      p.transform().setLocalPosition({0, static_cast<float>(i), 0});
      renderer.arrayOfThreadPoints.emplace_back(p.transform());
    }
    auto& anchor = tw->createObject("Anchor");
    anchor.transform().setPosition(kAnchor);
    auto& o = room.pickable("Yoyo", kStart);
    end = &tw->createObject("StringEnd", &o.transform()).transform();
    // As a child of the toy, the string's end moves and turns with it; the tests compare the line
    // with this point, not with the toy's centre.
    end->setLocalPosition({0, 0.4f, 0});
    yoyo = &o.addComponent<AttacherObjects>();
    yoyo->startingStaticPoint = anchor.transform();
    yoyo->endingMovingPoint = *end;
    yoyo->ThreadTemplate = thread;
    // Alpha is one half so that the first test can tell the line's alpha of 1 from a plain copy of
    // this colour.
    yoyo->threadColor = {1, 0.35f, 0.3f, 0.5f};
    yoyo->threadWidth = 0.08f;
    yoyo->threadMaterial = std::move(material);
    yoyo->minX = -8;
    yoyo->maxX = 8;
    yoyo->minY = -4;
    yoyo->maxY = 4;
    yoyo->arrayOfAreasToCollideWith.emplace_back(hook->gameObject().getComponent<Collider2D>());
  }
  // Valid only once the thread exists, so a frame has to run first.
  LineRenderer& line() const { return *yoyo->thread->getComponent<LineRenderer>(); }
};
}  // namespace

TEST(AttacherObjects, MakesItsThreadFromTheAnchorToTheToy) {
  Yoyo y;
  y.tw.frames(1);
  auto& line = y.line();
  EXPECT_EQ(y.yoyo->thread->tag, "Thread");
  EXPECT_EQ(line.startColor, Color(1, 0.35f, 0.3f, 1));  // a solid line
  EXPECT_EQ(line.endWidth, 0.08f);
  ASSERT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.positions[0], kAnchor);
  EXPECT_EQ(line.positions[1], y.end->position());
  EXPECT_EQ(line.material, nullptr);  // no material configured: the line's own colours
}

TEST(AttacherObjects, SwitchedOffAndOnItTakesUpItsOneThreadWhichFollowsItOnAndGoesWithIt) {
  const auto string = std::make_shared<const Material>(Material{.name = "string", .color = {1, 1, 1, 0.8f}});
  Yoyo y(2, string);
  y.tw.frames(1);
  GameObject* thread = y.yoyo->thread.get();
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(y.line().material, string);
  y.yoyo->gameObject().setActive(false);
  EXPECT_FALSE(thread->activeSelf());  // no string hangs where the toy was
  y.yoyo->gameObject().setActive(true);
  y.yoyo->setEnabled(false);
  y.yoyo->setEnabled(true);  // only the component switched off and on: the room froze and thawed
  y.tw.frames(1);
  // The template carries the same tag, so a count of one shows both that no second thread was made
  // and that the search does not return the template.
  EXPECT_EQ(y.tw->findAllWithTag("Thread").size(), 1u);
  EXPECT_EQ(y.yoyo->thread.get(), thread);
  EXPECT_TRUE(thread->activeSelf());
  y.yoyo->transform().setPosition({2, -1, 0});
  y.tw.frames(1);
  EXPECT_EQ(y.line().positions[0], kAnchor);
  EXPECT_EQ(y.line().positions[1], y.end->position());
  y.tw->destroy(y.yoyo->gameObject());
  y.tw.frames(2);
  EXPECT_TRUE(y.tw->findAllWithTag("Thread").empty());
}

TEST(AttacherObjects, ACarriedToyStaysInItsRectangleWithItsThreadOnTop) {
  Yoyo y;
  y.tw.frames(1);
  y.room.touchDown(kStart);
  // Each axis is clamped on its own: x 20 becomes maxX 8 and y 4.9 becomes maxY 4.
  y.room.moveTo({20, 4.9f});
  EXPECT_EQ(y.yoyo->transform().position(), Vec3(8, 4, 0));
  EXPECT_EQ(y.line().sortingLayerName, "Drag_Layer");
  y.tw.frames(1);
  EXPECT_EQ(y.line().positions[1], y.end->position());
  y.room.release();
}

TEST(AttacherObjects, HungOnAFreePointItTurnsToMinus160Degrees) {
  Yoyo y;
  y.tw.frames(1);
  y.room.drag(kStart, {3, 2});
  y.tw.seconds(0.3);
  auto& t = y.yoyo->transform();
  EXPECT_EQ(t.parent(), y.hook->arrayOfPoints[0].get());
  EXPECT_LT(glm::distance(t.position(), Vec3(3, 2, 0)), 1e-4f);
  // Euler angles read back here as a positive turn: -160 + 360 = 200.
  EXPECT_NEAR(t.eulerAngles().z, 200, 1e-3f);  // -160 degrees
  EXPECT_TRUE(y.tw.logged("Attacher Object is dragged inside an area 0"));
}

TEST(AttacherObjects, OverAFullHookItGlidesBackWithItsThreadFollowing) {
  Yoyo y;
  // A child under the hook's only point makes that point taken, so the release finds nowhere to
  // hang the toy.
  y.tw->createObject("Kite", y.hook->arrayOfPoints[0].get());
  y.tw.frames(1);
  y.room.touchDown(kStart);
  y.room.moveTo({3, 2});
  y.room.release();
  y.tw.seconds(0.05);
  auto& t = y.yoyo->transform();
  // Tells a glide from a jump: the toy must still be more than 0.1 from its start in some frame
  // after the first 0.05 s.
  bool moving = false;
  for (int frame = 0; frame < 18; ++frame) {  // 0.3 s
    y.tw.frames(1);
    moving = moving || glm::distance(t.localPosition(), Vec3(kStart, 0)) > 0.1f;
    EXPECT_EQ(y.line().positions.back(), y.end->position()) << frame;
    EXPECT_EQ(y.line().positions.front(), kAnchor) << frame;
  }
  EXPECT_TRUE(moving);
  EXPECT_EQ(t.localPosition(), Vec3(kStart, 0));
  EXPECT_EQ(t.parent(), nullptr);
  EXPECT_EQ(y.line().sortingLayerName, "Default_Layer");
}

TEST(ThreadRenderer, AThreadOfFivePointsDrawsFiveVertices) {
  Yoyo y(5);
  y.tw.frames(1);
  auto& line = y.line();
  ASSERT_EQ(line.positionCount(), 5);
  const auto& points = y.yoyo->thread->getComponent<ThreadRenderer>()->arrayOfThreadPoints;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(line.positions[i], points[i]->position()) << i;
  // Two strip entries for each of the five vertices.
  EXPECT_EQ(line.strip().size(), 10u);
}

TEST(ThreadHandler, ATapLiftsEveryThreadOntoTheDragLayer) {
  Yoyo y;
  {
    auto batch = y.room.batch();
    auto& pole = y.tw->createObject("KitePole");
    pole.transform().setPosition({-6, -2, 0});
    pole.addComponent<BoxCollider2D>();
    pole.addComponent<ThreadHandler>();
  }
  y.tw.frames(1);
  // The tap lands on the pole, away from the toy at (-4, 0), so the layer changes through the
  // handler and not through a pick-up.
  y.room.tap({-6, -2});
  EXPECT_EQ(y.line().sortingLayerName, "Drag_Layer");
}
