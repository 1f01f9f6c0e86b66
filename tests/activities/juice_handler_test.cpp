#include "activities/juice_handler.h"

#include <gtest/gtest.h>

#include "activities/is_glass_check.h"
#include "core/enable_disable_items.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// Two dispensers (orange at (-1, 2), apple at (1, 2)) over a stand at (0, 0); a floor below.
struct JuiceCounter {
  JuiceCounter() {
    auto batch = room.batch();
    room.ground("Floor", {0, -4}, {20, 2});
    stand = &room.area("GlassStand", {0, 0}, {2, 1}, {{0, 0}});
    for (auto [name, x, index] : {std::tuple{"Orange", -1.0f, 0}, std::tuple{"Apple", 1.0f, 1}}) {
      GameObject& d = room.pickable(name, {x, 2}, 5);
      tw->createObject("Stream", &d.transform()).addComponent<ParticleSystem>().playOnAwake = false;
      auto& h = d.addComponent<JuiceHandler>();
      h.placingObjectOfGlass = stand->gameObject();
      h.index = index;
      h.waterSound = silentClip(tw.world(), "pour", 5);
      dispensers.push_back(&h);
    }
    for (JuiceHandler* h : dispensers)
      for (JuiceHandler* d : dispensers) h->juices.emplace_back(d->gameObject());
  }
  // A glass on the stand with its two juices and its front, the juices at the given height.
  Interactable& glass(float height, bool full = false) {
    auto batch = room.batch();
    Interactable& g = room.item("glass", {0, 0}, 0, stand->arrayOfPoints[0].get());
    g.gameObject().tag = "liquid";
    g.gameObject().addComponent<IsGlassCheck>().isCheckGlass = full;
    for (const char* c : {"OrangeJuice", "AppleJuice", "Front"}) {
      auto& r = tw->createObject(c, &g.transform()).addComponent<SpriteRenderer>(Sprite{"juice", {0.8f, 1}});
      r.drawMode = SpriteDrawMode::Sliced;
      r.size = {0.8f, std::string(c) == "Front" ? 1 : height};
    }
    return g;
  }
  float height(Interactable& g, int child) {
    return g.transform().child(child)->gameObject().getComponent<SpriteRenderer>()->size.y;
  }
  bool tappable(int d) { return dispensers[d]->gameObject().getComponent<Collider2D>()->enabled(); }
  bool streaming(int d) {
    return dispensers[d]->transform().child(0)->gameObject().getComponent<ParticleSystem>()->isPlaying();
  }
  bool pouring() { return !soundsPlaying(tw.world()).empty(); }

  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* stand = nullptr;
  std::vector<JuiceHandler*> dispensers;
};

}  // namespace

TEST(JuiceHandler, ATapFillsTheEmptyGlassInStepsToExactlyFull) {
  struct Case {
    float from;
    double after;  // seconds after the tap
    float height;
    bool full;
  };
  // The stream starts at once, the juice rises 0.5 s later by 0.01 every 0.1 s.
  const Case cases[] = {
      {0, 0.55, 0, false}, {0, 0.65, 0.01f, false},    {0, 2.65, 0.21f, false},     {0, 2.75, 0.22f, true},
      {0, 4, 0.22f, true}, {0.21f, 0.65, 0.22f, true}, {0.215f, 0.65, 0.22f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " after " << c.after);
    JuiceCounter t;
    Interactable& g = t.glass(c.from);
    t.tw.frames(1);
    t.room.touchDown({-1, 2});
    EXPECT_TRUE(CameraController::stop);
    t.room.release();
    EXPECT_FALSE(CameraController::stop);
    t.tw.seconds(c.after - 1.0 / 60);
    EXPECT_NEAR(t.height(g, 0), c.height, 1e-6);
    EXPECT_EQ(t.height(g, 1), c.from);  // the other juice stays as it was
    EXPECT_EQ(t.height(g, 2), 1);
    EXPECT_EQ(g.gameObject().getComponent<IsGlassCheck>()->isCheckGlass, c.full);
    // While it pours: the glass stays put, no dispenser answers, the stream and the sound run.
    EXPECT_EQ(g.isAllowToDrag, c.full);
    EXPECT_EQ(t.tappable(0), c.full);
    EXPECT_EQ(t.tappable(1), c.full);
    EXPECT_EQ(t.streaming(0), !c.full);
    EXPECT_EQ(t.pouring(), !c.full);
    EXPECT_EQ(t.tw.countLogged("Inside the Juice Boxes"), 1);
  }
}

TEST(JuiceHandler, NoGlassAFullGlassOrASecondDispenserOnlyHoldTheCamera) {
  JuiceCounter t;
  auto& room = t.room;
  auto& tw = t.tw;
  // No glass on the stand.
  room.touchDown({1, 2});
  EXPECT_TRUE(CameraController::stop);
  room.release();
  tw.seconds(1);
  EXPECT_EQ(tw.countLogged("Inside the Juice Boxes"), 1);
  EXPECT_FALSE(t.streaming(1));
  EXPECT_FALSE(t.pouring());
  EXPECT_TRUE(t.tappable(0));

  // A full glass.
  Interactable& g = t.glass(0.22f, true);
  tw.frames(1);
  room.tap({1, 2});
  tw.seconds(1);
  EXPECT_EQ(tw.countLogged("Inside the Juice Boxes"), 2);
  EXPECT_FALSE(t.pouring());
  EXPECT_TRUE(g.isAllowToDrag);

  // An empty one: the apple pours; the orange cannot be tapped meanwhile.
  g.gameObject().getComponent<IsGlassCheck>()->isCheckGlass = false;
  g.transform().child(1)->gameObject().getComponent<SpriteRenderer>()->size.y = 0;
  room.tap({1, 2});
  tw.seconds(1);
  room.tap({-1, 2});
  tw.seconds(3);
  EXPECT_EQ(tw.countLogged("Inside the Juice Boxes"), 3);
  EXPECT_FLOAT_EQ(t.height(g, 1), 0.22f);
  EXPECT_EQ(t.height(g, 0), 0.22f);  // its orange juice untouched by the refused tap
  EXPECT_FALSE(t.streaming(0));
}

// A pop-up over the counter while it pours: the pour ends under it, and the dispensers come back
// with the room, not before.
TEST(JuiceHandler, APourEndingInAFrozenRoomLeavesTheDispensersToTheLift) {
  JuiceCounter t;
  EnableDisableItems* freeze = nullptr;
  {
    auto batch = t.room.batch();
    freeze = &t.tw->createObject("Suspension").addComponent<EnableDisableItems>();
    freeze->tapObject = {t.dispensers[0]->gameObject(), t.dispensers[1]->gameObject()};
  }
  Interactable& g = t.glass(0);
  t.tw.frames(1);
  t.room.tap({-1, 2});
  t.tw.seconds(1);
  freeze->DisableInteractiveItems();
  t.tw.seconds(3);
  EXPECT_FLOAT_EQ(t.height(g, 0), JuiceHandler::kFull);
  EXPECT_FALSE(t.tappable(0));
  EXPECT_FALSE(t.tappable(1));
  freeze->EnableInteractiveItems();
  EXPECT_TRUE(t.tappable(0));
  EXPECT_TRUE(t.tappable(1));
}
