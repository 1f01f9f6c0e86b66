// The fish tank and the cat's bowl: each empties the bag carried to it once, and sends the bag
// home (aquarium_handler, cat_food, over the shared pour-and-return routine).
#include "activities/aquarium_handler.h"

#include <gtest/gtest.h>

#include <functional>

#include "activities/cat_food.h"
#include "activities/garden_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"

using namespace platform;
using namespace testing_support;

namespace {

const Vec3 kHome{6.75f, -1.8f, 0};

// A receiver at `at` (a tank or a bowl) and two bags of its kind on the floor, each holding its
// contents as its first child.
struct Receiver : Garden {
  Receiver(const std::string& name, const std::string& tag, Vec2 at,
           const std::function<void(GameObject&)>& makeReceiver) {
    auto batch = room.batch();
    GameObject& o = tw->createObject(name);
    o.transform().setPosition(Vec3(at, 0));
    o.addComponent<SpriteRenderer>(Sprite{"room/receiver", {2, 1}}).sortingOrder = 3;
    auto& box = o.addComponent<BoxCollider2D>();
    box.setSize({2, 1});
    receiver = &box;
    makeReceiver(o);
    for (Vec2 start : {Vec2{-4, -3.5f}, Vec2{4, -3.5f}}) {
      Interactable& bag = thing(tag + std::to_string(bags.size() + 1), start, tag);
      child(bag.gameObject(), "Contents", {0, 0.3f, 0})
          .addComponent<SpriteRenderer>(Sprite{"room/contents", {0.5f, 0.3f}});
      bags.push_back(&bag);
    }
  }
  GameObject& contents(int bag) const { return bags[bag]->transform().child(0)->gameObject(); }

  Collider2D* receiver = nullptr;
  std::vector<Interactable*> bags;
};

struct Case {
  const char* name;
  const char* tag;
  Vec2 at;
  Vec2 over;     // where the bag tips, from the receiver
  double pours;  // seconds from tipped over to turning back
  std::function<void(GameObject&)> make;
};

const Case kReceivers[]{
    {"Tank",
     "fish_bag",
     {-3.5f, 0.8f},
     {-0.9f, 2},
     1,
     [](GameObject& o) { o.addComponent<aquarium_handler>(); }},
    {"Bowl", "cat_food", {-2, -0.05f}, {0, 2}, 2, [](GameObject& o) { o.addComponent<cat_food>(); }},
};

}  // namespace

// Each receiver empties one bag: the bag tips over it upside down, goes home to the lawn's fixed
// place and lands there at its own size; the receiver then works no more, and a second bag stays
// in the finger.
TEST(AquariumHandlerAndCatFood, EachEmptiesOneBagOverItselfAndSendsItHome) {
  for (const Case& c : kReceivers) {
    SCOPED_TRACE(c.name);
    Receiver r(c.name, c.tag, c.at, c.make);
    Interactable& bag = *r.bags[0];
    r.room.mover.minScaling = 0.4f;
    r.carry(bag, c.at);
    EXPECT_FALSE(r.inTheFinger(bag));
    EXPECT_EQ(r.logged("Collided With " + std::string(c.name)), 1);
    EXPECT_FALSE(r.receiver->enabled()) << "it works once";
    EXPECT_FALSE(bag.gameObject().getComponent<Collider2D>()->enabled());
    EXPECT_EQ(bag.transform().localScale(), Vec3(1, 1, 1));
    r.room.release();
    r.tw.seconds(1.05);
    EXPECT_NEAR(glm::distance(bag.transform().position(), Vec3(c.at + c.over, 0)), 0, 1e-4);
    EXPECT_NEAR(std::abs(bag.transform().eulerAngles().z), 180, 1e-3);
    r.tw.seconds(c.pours + 0.7);
    for (auto* sprite : bag.gameObject().getComponentsInChildren<SpriteRenderer>(true))
      EXPECT_EQ(sprite->sortingLayerName, "Drag_Layer") << "drawn as carried on its way home";
    r.tw.seconds(0.35);
    EXPECT_EQ(bag.transform().position(), kHome);
    EXPECT_NEAR(bag.transform().eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(bag.gameObject().getComponent<SpriteRenderer>()->sortingOrder, 2);
    EXPECT_EQ(bag.gameObject().getComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
    EXPECT_TRUE(bag.gameObject().getComponent<Collider2D>()->enabled());
    EXPECT_TRUE(bag.isOnGround);
    EXPECT_EQ(r.room.mover.minScaling, 0.6f) << "carried things shrink less from now on";

    r.carry(*r.bags[1], c.at);
    EXPECT_TRUE(r.inTheFinger(*r.bags[1])) << "emptied once";
    EXPECT_EQ(r.logged("Collided With " + std::string(c.name)), 1);
    r.room.release();
  }
}

// The fish drop into the tank and vanish, and are back in their bag at scale 0; the food drops
// into the bowl and stays there.
TEST(AquariumHandlerAndCatFood, TheFishVanishIntoTheTankAndTheFoodStaysInTheBowl) {
  {
    Receiver r("Tank", "fish_bag", kReceivers[0].at, kReceivers[0].make);
    GameObject& fish = r.contents(0);
    r.bring(*r.bags[0], kReceivers[0].at);
    r.tw.seconds(2.1);
    EXPECT_EQ(fish.transform().parent(), nullptr);
    r.tw.seconds(1.5);
    EXPECT_EQ(fish.transform().parent(), &r.bags[0]->transform());
    EXPECT_EQ(fish.transform().localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(fish.transform().localPosition(), Vec3(0, 0.3f, 0)) << "back in its place in the bag";
  }
  Receiver r("Bowl", "cat_food", kReceivers[1].at, kReceivers[1].make);
  GameObject& food = r.contents(0);
  r.bring(*r.bags[0], kReceivers[1].at);
  r.tw.seconds(5);
  EXPECT_EQ(food.transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(food.transform().position(), Vec3(kReceivers[1].at.x, 0.05f, 0)), 0, 1e-4);
  EXPECT_EQ(food.transform().localScale(), Vec3(1, 1, 1));
  const auto* sprite = food.getComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName, "Default");
  EXPECT_EQ(sprite->sortingOrder, 4) << "drawn in the bowl";
}

// A bag that holds nothing is one error line when the scene starts and is never emptied; a bag
// lying loose that the tank or the bowl touches while something else is carried is left alone.
TEST(AquariumHandlerAndCatFood, AnEmptyBagIsOneLineAndOnlyTheBagInTheFingerIsEmptied) {
  for (const Case& c : kReceivers) {
    SCOPED_TRACE(c.name);
    Receiver r(c.name, c.tag, c.at, c.make);
    Interactable& empty = r.thing("Empty", {0, -3.5f}, c.tag);
    r.tw.frames(1);
    EXPECT_EQ(
        r.logged("error: " + std::string(c.tag == std::string("fish_bag") ? "aquarium_handler" : "cat_food") +
                 " on 'Empty': it holds nothing to pour (no first child); it is left out"),
        1);
    r.carry(empty, c.at);
    EXPECT_TRUE(r.inTheFinger(empty));
    EXPECT_TRUE(r.receiver->enabled());
    r.room.moveTo({0, -3.5f});
    r.room.release();
    r.tw.seconds(0.2);
    Interactable& ball = r.thing("Ball", {6, -3.5f});
    r.carry(ball, {6, -2});
    r.bags[0]->transform().setPosition(Vec3(c.at, 0));
    r.tw.frames(2);
    EXPECT_TRUE(r.receiver->enabled());
    EXPECT_EQ(r.bags[0]->transform().position(), Vec3(c.at, 0));
    r.room.release();
  }
}
