#include "activities/eating_handler.h"

#include <gtest/gtest.h>

#include "activities/is_glass_check.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A mouth at (3, 0) with an open and a closed look, a shelf with two points at (-3, 0), a floor.
struct Eating : ::testing::Test {
  Eating() {
    auto batch = room.batch();
    room.ground("Floor", {0, -4}, {20, 2});
    shelf = &room.area("Shelf", {-3, 0}, {3, 1}, {{-0.5f, 0}, {0.5f, 0}});
    mouth = &room.area("Mouth", {3, 0}, {1, 1}, {{0, 0}});
    open = &tw->createObject("Open");
    closed = &tw->createObject("Closed");
    open->setActive(false);
    handler = &mouth->gameObject().addComponent<EatingHandler>();
    handler->mouthEating = *open;
    handler->mouthNotEating = *closed;
    handler->eatingSound = silentClip(tw.world(), "munch");
    handler->drinkingSound = silentClip(tw.world(), "sip");
  }
  // A thing resting on the shelf's first point that may go onto the shelf and the mouth.
  Interactable& thing(const std::string& name, const std::string& tag = "Untagged") {
    auto batch = room.batch();
    Interactable& i = room.item(name, {0, 0}, 0, shelf->arrayOfPoints[0].get());
    i.gameObject().tag = tag;
    for (auto* area : {shelf, mouth})
      i.arrayOfAreasToCollideWith.emplace_back(area->gameObject().getComponent<Collider2D>());
    return i;
  }
  // A vessel whose children are drink sprites of the given names, sized 0.8 x 0.22.
  Interactable& vessel(const std::string& name, bool full, const std::vector<std::string>& children) {
    Interactable& v = thing(name, "liquid");
    v.gameObject().addComponent<IsGlassCheck>().isCheckGlass = full;
    for (const auto& c : children) {
      auto& r =
          tw->createObject(c, &v.transform()).addComponent<SpriteRenderer>(Sprite{"drink", {0.8f, 0.22f}});
      r.drawMode = SpriteDrawMode::Sliced;
      r.size = {0.8f, 0.22f};
    }
    return v;
  }
  void feed(Interactable& i) {
    tw.frames(1);
    room.drag(i.transform().position(), {3, 0});
    tw.seconds(0.3);  // the flight onto the mouth's point
  }
  bool eatingLook() const { return open->activeSelf() && !closed->activeSelf(); }
  Vec2 size(Interactable& v, const std::string& child) {
    for (auto* t : v.transform().children())
      if (t->gameObject().name == child) return t->gameObject().getComponent<SpriteRenderer>()->size;
    return {-1, -1};
  }

  TestWorld tw;
  RoomFixture room{tw};
  PlacingObjectData* shelf = nullptr;
  PlacingObjectData* mouth = nullptr;
  GameObject* open = nullptr;
  GameObject* closed = nullptr;
  EatingHandler* handler = nullptr;
};

}  // namespace

TEST_F(Eating, FoodShrinksWithTheEatingSoundAndComesBackOntoItsPointWhichStaysTaken) {
  Interactable& carrot = thing("Carrot");
  feed(carrot);
  EXPECT_EQ(carrot.transform().parent(), mouth->arrayOfPoints[0].get());
  EXPECT_TRUE(eatingLook());
  EXPECT_EQ(soundsStarted(tw.world()).back(), "munch@SoundManager");
  tw.seconds(0.6);
  EXPECT_FALSE(eatingLook());
  EXPECT_TRUE(closed->activeSelf());
  EXPECT_TRUE(carrot.gameObject().activeSelf());
  EXPECT_EQ(carrot.transform().localScale(), Vec3(1, 1, 1));
  // Back on the shelf's point it is that point's child: the next thing cannot land on top of it.
  EXPECT_EQ(carrot.transform().parent(), shelf->arrayOfPoints[0].get());
  Interactable& bread = thing("Bread");
  bread.transform().setParent(nullptr);
  bread.transform().setPosition({0, 2, 0});
  tw.frames(1);
  room.drag({0, 2}, {-3, 0});
  tw.seconds(0.5);
  EXPECT_EQ(bread.transform().parent(), shelf->arrayOfPoints[1].get());
}

TEST_F(Eating, VesselsAtTheMouth) {
  struct Case {
    const char* name;
    bool full;
    std::vector<std::string> children;
    // After it: drunk (empty and back at its start) or refused (on the floor).
    bool drunk;
    std::vector<std::pair<std::string, Vec2>> sizes;
  };
  const std::vector<Case> cases{
      {"glass", true, {"Juice", "Front"}, true, {{"Juice", {0.8f, 0}}, {"Front", {0.8f, 0.22f}}}},
      {"Cone ",
       true,
       {"ice cream (1)", "ice cream (2)"},
       true,
       {{"ice cream (1)", {0.8f, 0.22f}}, {"ice cream (2)", {0.8f, 0}}}},
      {"glass", false, {"Juice", "Front"}, false, {{"Juice", {0.8f, 0.22f}}}},
      {"Cup", false, {"Tea"}, false, {{"Tea", {0.8f, 0.22f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.full ? " full" : " empty"));
    Interactable& v = vessel(c.name, c.full, c.children);
    const int soundsBefore = static_cast<int>(soundsStarted(tw.world()).size());
    feed(v);
    // Refused or drunk, the mouth ends closed; a drink is sipped, not munched.
    tw.seconds(0.6);
    EXPECT_FALSE(eatingLook());
    EXPECT_FALSE(v.gameObject().getComponent<IsGlassCheck>()->isCheckGlass);
    for (const auto& [child, expected] : c.sizes) EXPECT_EQ(size(v, child), expected) << child;
    if (c.drunk) {
      EXPECT_EQ(v.transform().parent(), shelf->arrayOfPoints[0].get());
    } else {
      EXPECT_EQ(v.transform().parent(), nullptr);
      EXPECT_TRUE(v.isOnGround);
    }
    const auto sounds = soundsStarted(tw.world());
    int sips = 0;
    for (int i = soundsBefore; i < static_cast<int>(sounds.size()); ++i) {
      EXPECT_NE(sounds[i], "munch@SoundManager");
      sips += sounds[i] == "sip@SoundManager";
    }
    EXPECT_EQ(sips, c.drunk ? 1 : 0) << "a drink is sipped once; a refused vessel makes no drinking sound";
    tw->destroy(v.gameObject());
    tw.frames(1);
  }
}
