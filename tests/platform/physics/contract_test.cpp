// Behaviours both physics worlds promise, written once and run on Box2D and on Bullet through a
// small adapter per backend. Positions are (x, y) with y up in both; 3D bodies sit at z = 0.
#include <gtest/gtest.h>

#include "platform/physics/collider2d.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics3d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/rigidbody3d.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Logs every contact of its object as "<own> trigger|collision <other>".
struct ContactLog : Behaviour {
  PLATFORM_COMPONENT(ContactLog)
  void note(const char* kind, const GameObject& other) {
    // The tests count these exact texts, so the wording and the order of the names are part of
    // what they check.
    log::info(gameObject().name + " " + kind + " " + other.name);
  }
  // The 2D and 3D hooks are both overridden, so one behaviour serves either backend, each reaching
  // it through its own pair.
  void OnCollisionEnter2D(const Collision2D& c) override { note("collision", *c.gameObject); }
  void OnTriggerEnter2D(Collider2D& other) override { note("trigger", other.gameObject()); }
  void OnCollisionEnter(const Collision3D& c) override { note("collision", *c.gameObject); }
  void OnTriggerEnter(Collider3D& other) override { note("trigger", other.gameObject()); }
};

// The adapters share no base class: the tests call them through TypeParam, so both need the same
// static functions with matching parameters. A box gets no rigidbody and stays put, while a ball
// gets one and falls.
struct Box2DBackend {
  static GameObject& box(World& w, const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition({at, 0});
    auto& c = o.addComponent<BoxCollider2D>();
    c.setSize(size);
    c.setTrigger(trigger);
    return o;
  }
  static GameObject& ball(World& w, const std::string& name, Vec2 at, float radius) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition({at, 0});
    o.addComponent<CircleCollider2D>().setRadius(radius);
    o.addComponent<Rigidbody2D>();
    return o;
  }
  static void dropBall(GameObject& o) { o.getComponent<Rigidbody2D>()->setVelocity({0, -1}); }
  static bool asleep(GameObject& o) { return o.getComponent<Rigidbody2D>()->isSleeping(); }
  static std::vector<std::string> rayNames(World& w, Vec2 from, Vec2 dir) {
    std::vector<std::string> out;
    // Names keep the order of the hits, which is what the ray test compares.
    for (const auto& h : w.physics2d().raycastAll(from, dir)) out.push_back(h.collider->gameObject().name);
    return out;
  }
};

struct BulletBackend {
  static GameObject& box(World& w, const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition({at, 0});
    auto& c = o.addComponent<BoxCollider3D>();
    // One unit deep around z = 0, so bodies and rays in that plane meet it.
    c.setSize({size, 1});
    c.setTrigger(trigger);
    return o;
  }
  static GameObject& ball(World& w, const std::string& name, Vec2 at, float radius) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition({at, 0});
    o.addComponent<SphereCollider3D>().setRadius(radius);
    o.addComponent<Rigidbody3D>();
    return o;
  }
  static void dropBall(GameObject& o) { o.getComponent<Rigidbody3D>()->setVelocity({0, -1, 0}); }
  static bool asleep(GameObject& o) { return o.getComponent<Rigidbody3D>()->isSleeping(); }
  static std::vector<std::string> rayNames(World& w, Vec2 from, Vec2 dir) {
    std::vector<std::string> out;
    // The ray starts at z = 0 and has no z direction, so it stays in the plane of the bodies.
    for (const auto& h : w.physics3d().raycastAll({{from, 0}, {dir, 0}}))
      out.push_back(h.collider->gameObject().name);
    return out;
  }
};

// Each test gets a fresh world per backend. Because this class depends on a template argument, the
// typed tests have to reach its members through this->.
template <class Backend>
class PhysicsContract : public testing::Test {
 protected:
  TestWorld tw;
  // Taken from tw, so tw has to stay declared above it: members are initialised in order of
  // declaration.
  World& w = tw.world();
};

using Backends = testing::Types<Box2DBackend, BulletBackend>;
TYPED_TEST_SUITE(PhysicsContract, Backends);

TYPED_TEST(PhysicsContract, ABodyFallsOntoTheFloorAndRestsThere) {
  // Its top is at y = -0.5 + 0.5 = 0, so a ball of radius 0.5 rests with its centre at 0.5.
  TypeParam::box(this->w, "floor", {0, -0.5f}, {20, 1});
  GameObject& ball = TypeParam::ball(this->w, "ball", {0, 3}, 0.5f);
  ball.addComponent<ContactLog>();
  this->tw.seconds(0.2);
  EXPECT_LT(ball.transform().position().y, 3.0f) << "gravity pulls it down";
  this->tw.seconds(4);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
  EXPECT_TRUE(TypeParam::asleep(ball)) << "a ball at rest falls asleep";
  EXPECT_EQ(this->tw.countLogged("ball collision floor"), 1) << "resting on the floor begins once";
}

TYPED_TEST(PhysicsContract, ATriggerReportsAnEntryOnceToBothSides) {
  GameObject& pocket = TypeParam::box(this->w, "pocket", {0, 0}, {2, 2}, true);
  pocket.addComponent<ContactLog>();
  GameObject& ball = TypeParam::ball(this->w, "ball", {0, 3}, 0.25f);
  ball.addComponent<ContactLog>();
  TypeParam::dropBall(ball);
  this->tw.seconds(1.5);
  EXPECT_LT(ball.transform().position().y, -2.0f) << "a trigger pushes nothing";
  EXPECT_EQ(this->tw.countLogged("pocket trigger ball"), 1);
  EXPECT_EQ(this->tw.countLogged("ball trigger pocket"), 1);
  // Only the two entries: nothing is logged for a collision or for the further steps the ball
  // spends inside.
  EXPECT_EQ(this->tw.logLines().size(), 2u);
}

// The far box is made before the near one, so the first check fails if hits come merely in
// creation order.
TYPED_TEST(PhysicsContract, ARayFindsTheNearestFirstAndTiesGoByCreationOrder) {
  TypeParam::box(this->w, "far", {6, 0}, {1, 1});
  TypeParam::box(this->w, "near", {2, 0}, {1, 1});
  // The twins span y -0.1 to 0.9 and -0.9 to 0.1, so a ray along y = 0 meets both at x = -4.5.
  TypeParam::box(this->w, "twinA", {-4, 0.4f}, {1, 1});
  TypeParam::box(this->w, "twinB", {-4, -0.4f}, {1, 1});
  TypeParam::box(this->w, "off the line", {2, 5}, {1, 1});
  EXPECT_EQ(TypeParam::rayNames(this->w, {0, 0}, {1, 0}), (std::vector<std::string>{"near", "far"}));
  // From x = -8 the near sides are 3.5, 3.5, 9.5 and 13.5 away. The direction need not have length
  // 1.
  EXPECT_EQ(TypeParam::rayNames(this->w, {-8, 0}, {3, 0}),
            (std::vector<std::string>{"twinA", "twinB", "near", "far"}))
      << "two boxes met at the same distance come in creation order";
  EXPECT_TRUE(TypeParam::rayNames(this->w, {0, 0}, {0, -1}).empty());
}

TYPED_TEST(PhysicsContract, ADestroyedOrInactiveObjectNeverReports) {
  // A handler on the first side destroys the ball: the ball's own behaviours hear nothing.
  struct Destroyer : Behaviour {
    PLATFORM_COMPONENT(Destroyer)
    void destroyOther(GameObject& other) {
      log::info("destroying " + other.name);
      world().destroy(other);
      other.setActive(false);
    }
    void OnTriggerEnter2D(Collider2D& other) override { destroyOther(other.gameObject()); }
    void OnTriggerEnter(Collider3D& other) override { destroyOther(other.gameObject()); }
  };
  GameObject& pocket = TypeParam::box(this->w, "pocket", {0, 0}, {2, 2}, true);
  pocket.addComponent<Destroyer>();
  pocket.addComponent<ContactLog>();
  GameObject& ball = TypeParam::ball(this->w, "ball", {0, 2}, 0.25f);
  ball.addComponent<ContactLog>();
  TypeParam::dropBall(ball);
  GameObject& gone = TypeParam::ball(this->w, "gone", {5, 2}, 0.25f);
  gone.addComponent<ContactLog>();
  GameObject& floor = TypeParam::box(this->w, "floor", {5, 0}, {2, 1});
  floor.addComponent<ContactLog>();
  this->tw.frames(2);
  // Destroyed after two frames in mid-air, so neither it nor the floor below it logs a landing.
  this->w.destroy(gone);
  this->tw.seconds(1.5);
  // The pocket's own ContactLog, added after the Destroyer, stays silent as well: once the ball is
  // gone, the rest of that contact is dropped.
  EXPECT_EQ(this->tw.logLines(), (std::vector<std::string>{"destroying ball"}));
}

}  // namespace
