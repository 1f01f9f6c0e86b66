/*
 * Checks the 2D physics world by what overlap and ray queries find, which contacts behaviours
 * hear, and how bodies move. Tests build small scenes from boxes and circles, run frames, many of
 * them 0.02 s long, and compare names or log lines in exact order. Creation order settles ties, so
 * the order in which a test makes its objects matters. Queries pick up transform changes without a
 * frame in between, while contacts are delivered by running frames. Each test and each table row
 * has its own TestWorld, so no world state passes between them.
 */
#include "platform/physics/physics2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "physics2d_helpers.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene_registry.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> out;
  for (Collider2D* c : colliders) out.push_back(c->gameObject().name);
  return out;
}

std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit2D& h : hits) out.push_back(h.collider->gameObject().name);
  return out;
}

GameObject& circleAt(World& w, const std::string& name, Vec2 at, float radius) {
  GameObject& o = w.createObject(name);
  o.transform().setPosition({at, 0});
  o.addComponent<CircleCollider2D>().setRadius(radius);
  return o;
}

// Logs every contact it hears of, as "<own object>/<label> <kind> <other object>".
struct ContactLog : Behaviour {
  PLATFORM_COMPONENT(ContactLog)
  std::string label = "log";
  void OnCollisionEnter2D(const Collision2D& c) override {
    // In a Collision2D, otherCollider is the receiver's own collider, while collider and
    // gameObject belong to the object it met. Every collision logged through this behaviour checks
    // that.
    EXPECT_EQ(&c.otherCollider->gameObject(), &gameObject());
    EXPECT_EQ(c.gameObject.get(), &c.collider->gameObject());
    log::info(gameObject().name + "/" + label + " collision " + c.gameObject->name);
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    log::info(gameObject().name + "/" + label + " trigger " + other.gameObject().name);
  }
};

}  // namespace

// Each row puts the same child under a differently placed parent and probes points inside and
// outside the expected outline. In the scaled row, (2, 3) moves the centre to (2, 0) and stretches
// the half size (1, 0.5) to (2, 1.5), so (3.9, 1.4) is in and (4.1, 0) is out. In the mirrored row
// the centre 1 + 0.5 becomes -1.5, so the box spans -2.5 to -0.5.
TEST(Physics2D, CollidersFollowTheirObjectsWorldTransform) {
  struct Case {
    const char* what;
    Vec3 parentPos;
    float parentTurn;
    Vec3 parentScale;
    Vec2 offset;
    std::vector<Vec2> inside, outside;
  };
  // A 2 x 1 box on a child at local (1, 0) of a parent.
  const Case cases[] = {
      {"plain", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, {{1, 0}, {1.9f, 0.4f}}, {{-0.1f, 0}, {1, 0.6f}}},
      {"moved parent", {5, 5, 3}, 0, {1, 1, 1}, {0, 0}, {{6, 5}}, {{1, 0}}},
      {"turned parent", {0, 0, 0}, 90, {1, 1, 1}, {0, 0}, {{0, 1}, {0.4f, 1.9f}}, {{1, 0}, {0.6f, 1}}},
      {"scaled parent", {0, 0, 0}, 0, {2, 3, 1}, {0, 0}, {{2, 0}, {3.9f, 1.4f}}, {{4.1f, 0}, {2, 1.6f}}},
      {"mirrored parent",
       {0, 0, 0},
       0,
       {-1, 1, 1},
       {0.5f, 0},
       {{-1.5f, 0}, {-2.4f, 0}},
       {{1.5f, 0}, {-0.4f, 0}}},
      {"offset", {0, 0, 0}, 0, {1, 1, 1}, {0, 2}, {{1, 2}}, {{1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld tw;
    World& w = tw.world();
    GameObject& parent = w.createObject("parent");
    GameObject& child = boxAt(w, "child", {1, 0}, {2, 1}, &parent.transform());
    // Asking first makes sure the collider is in place before the parent moves; without it the
    // rows would not test the update of an existing shape.
    ASSERT_EQ(w.physics2d().overlapPoint({1, 0}), child.getComponent<BoxCollider2D>());
    child.getComponent<BoxCollider2D>()->setOffset(c.offset);
    // Changing the parent after the collider exists: the next query sees it.
    parent.transform().setPosition(c.parentPos);
    parent.transform().setRotation(quatFromZDegrees(c.parentTurn));
    parent.transform().setLocalScale(c.parentScale);
    for (Vec2 p : c.inside) EXPECT_NE(w.physics2d().overlapPoint(p), nullptr) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_EQ(w.physics2d().overlapPoint(p), nullptr) << p.x << "," << p.y;
  }
}

TEST(Physics2D, WorldBoundsOfShapes) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& box = boxAt(w, "box", {1, 2}, {2, 1});
  box.transform().setPosition({1, 2, 4});
  box.transform().setRotation(quatFromZDegrees(90));
  Bounds b = box.getComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5);
  EXPECT_NEAR(b.center.y, 2, 1e-5);
  EXPECT_NEAR(b.center.z, 4, 1e-5);
  // The quarter turn swaps the sides: 2 x 1 becomes 1 x 2 along the world axes.
  EXPECT_NEAR(b.size.x, 1, 1e-5);
  EXPECT_NEAR(b.size.y, 2, 1e-5);

  // A circle stays round under non-uniform scale, taking the larger axis.
  GameObject& ball = circleAt(w, "ball", {0, 0}, 0.5f);
  ball.transform().setLocalScale({1, 3, 1});
  b = ball.getComponent<CircleCollider2D>()->bounds();
  EXPECT_NEAR(b.size.x, 3, 1e-5);
  EXPECT_NEAR(b.size.y, 3, 1e-5);
  // The radius is 0.5 times the larger scale 3, so 1.5, and takes in (1.4, 0) although x itself is
  // not scaled.
  EXPECT_NE(w.physics2d().overlapPoint({1.4f, 0}), nullptr);

  ball.getComponent<CircleCollider2D>()->setEnabled(false);
  b = ball.getComponent<CircleCollider2D>()->bounds();
  EXPECT_EQ(b.size, Vec3(0, 0, 0));
}

TEST(Physics2D, OverlapCircleIsExactInCreationOrderAndSkipsWhatIsNotThere) {
  TestWorld tw;
  World& w = tw.world();
  // A template takes no part in the world: its circle of radius 1 would cover the origin, yet the
  // queries find it only once it is instantiated.
  GameObject& tmpl = w.createTemplate("copy");
  tmpl.addComponent<CircleCollider2D>().setRadius(1);
  tmpl.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
  boxAt(w, "first", {0.5f, 0}, {0.5f, 0.5f});
  GameObject& zone = boxAt(w, "zone", {0, 0}, {4, 4});
  zone.getComponent<BoxCollider2D>()->setTrigger(true);
  circleAt(w, "small", {-0.3f, 0}, 0.1f);
  boxAt(w, "disabled", {0, 0}).getComponent<BoxCollider2D>()->setEnabled(false);
  GameObject& holder = w.createObject("holder");
  boxAt(w, "inactive", {0, 0}, {1, 1}, &holder.transform());
  holder.setActive(false);
  // Its bounding box meets the query circle, its shape does not.
  GameObject& corner = boxAt(w, "corner", {1.45f, 1.45f}, {1, 1});
  corner.layer = "Furniture";

  Physics2D& physics = w.physics2d();
  // The corner box has its nearest point at (0.95, 0.95), 1.34 from the origin: outside radius
  // 1.2, inside 1.4.
  EXPECT_EQ(names(physics.overlapCircleAll({0, 0}, 1.2f)),
            (std::vector<std::string>{"first", "zone", "small"}));
  EXPECT_EQ(names(physics.overlapCircleAll({0, 0}, 1.4f)),
            (std::vector<std::string>{"first", "zone", "small", "corner"}));
  EXPECT_EQ(names(physics.overlapCircleAll({0, 0}, 1.4f, {"Furniture"})),
            (std::vector<std::string>{"corner"}));
  EXPECT_EQ(names(physics.overlapBoxAll({0, 0}, {2, 2})),
            (std::vector<std::string>{"first", "zone", "small", "corner"}));
  // Turned by 45 degrees, the square becomes a diamond holding points with |x| + |y| up to 1.41;
  // the corner's nearest point sums to 1.9.
  EXPECT_EQ(names(physics.overlapBoxAll({0, 0}, {2, 2}, 45)),
            (std::vector<std::string>{"first", "zone", "small"}));

  // Coming back and coming into being: the order is still the order of creation.
  GameObject& copy = w.instantiate(tmpl, {0, 0, 0}, kIdentityQuat);
  // The copied collider is attached to the copy's own body, not to the template's.
  EXPECT_EQ(copy.getComponent<CircleCollider2D>()->attachedRigidbody(), copy.getComponent<Rigidbody2D>());
  EXPECT_EQ(copy.getComponent<CircleCollider2D>()->radius(), 1);
  EXPECT_EQ(copy.getComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  holder.setActive(true);
  w.find("disabled")->getComponent<BoxCollider2D>()->setEnabled(true);
  // The small circle leaves out what lies beside the origin: "first" begins at x = 0.25 and
  // "small" ends at -0.2.
  EXPECT_EQ(names(physics.overlapCircleAll({0, 0}, 0.15f)),
            (std::vector<std::string>{"zone", "disabled", "inactive", "copy"}));
}

TEST(Physics2D, PolygonOutlinesConcaveAndBroken) {
  TestWorld tw;
  World& w = tw.world();
  // An L: the notch at the top right is outside.
  GameObject& l = w.createObject("L");
  l.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  l.transform().setPosition({10, 0, 0});
  Physics2D& physics = w.physics2d();
  EXPECT_NE(physics.overlapPoint({10.5f, 1.5f}), nullptr);
  EXPECT_NE(physics.overlapPoint({11.5f, 0.5f}), nullptr);
  EXPECT_EQ(physics.overlapPoint({11.5f, 1.5f}), nullptr);
  EXPECT_EQ(names(physics.raycastAll({11.5f, 1.5f}, {-1, 0})), std::vector<std::string>{"L"});
  // The ray starts in the notch and meets the inner wall at x = 10 + 1 = 11, hence 0.5.
  EXPECT_NEAR(physics.raycast({11.5f, 1.5f}, {-1, 0}).distance, 0.5f, 1e-5);

  GameObject& bow = w.createObject("bowtie");
  // The first and third edges cross at (0.5, 0.5). Such an outline is logged as an error and
  // cannot be hit, even at a point inside one of its two triangles.
  bow.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  EXPECT_TRUE(tw.logged("error: PolygonCollider2D on 'bowtie' has no shape: its edges cross"));
  EXPECT_EQ(physics.overlapPoint({0.1f, 0.5f}), nullptr);

  // Scaled to nothing (an object shrinking away) it has no shape and breaks nothing.
  l.transform().setLocalScale({0, 0, 1});
  EXPECT_EQ(physics.overlapCircleAll({10, 0}, 3), std::vector<Collider2D*>{});
}

TEST(Physics2D, RaycastNearestFirstWithTheOriginsColliderAtZero) {
  TestWorld tw;
  World& w = tw.world();
  boxAt(w, "floor", {0, -5}, {10, 1});
  boxAt(w, "shelf", {0, 0}, {2, 0.5f});
  circleAt(w, "lamp", {0, 3}, 0.5f);
  boxAt(w, "room", {0, 0}, {20, 20}).getComponent<BoxCollider2D>()->setTrigger(true);
  boxAt(w, "aside", {5, 0});

  Physics2D& physics = w.physics2d();
  // The direction has length 3, but distances are still in world units. From y = 9 the tops lie at
  // 3.5, 0.25 and -4.5, which gives 5.5, 8.75 and 13.5; the room holds the origin and so comes
  // first at 0.
  const std::vector<RaycastHit2D> hits = physics.raycastAll({0, 9}, {0, -3});
  EXPECT_EQ(names(hits), (std::vector<std::string>{"room", "lamp", "shelf", "floor"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, Vec2(0, 9));
  // With no surface crossed at the start, the normal points back against the ray.
  EXPECT_EQ(hits[0].normal, Vec2(0, 1));
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4);
  EXPECT_NEAR(hits[1].point.y, 3.5f, 1e-4);
  EXPECT_NEAR(hits[1].normal.y, 1, 1e-4);
  EXPECT_NEAR(hits[2].distance, 8.75f, 1e-4);
  EXPECT_NEAR(hits[3].distance, 13.5f, 1e-4);
  // The fraction is a share of the ray's full length, here the default unlimited one.
  EXPECT_NEAR(hits[3].fraction, 13.5f / Physics2D::kUnlimitedRay, 1e-7);

  // Limited length; starting inside the shelf (ties at distance 0 in creation order).
  EXPECT_EQ(names(physics.raycastAll({0, 9}, {0, -1}, 7)), (std::vector<std::string>{"room", "lamp"}));
  EXPECT_EQ(names(physics.raycastAll({0, 0}, {0, -1}, 10, {"Default"})),
            (std::vector<std::string>{"shelf", "room", "floor"}));
  EXPECT_EQ(physics.raycast({0, 0.1f}, {0, -1}).collider->gameObject().name, "shelf");
  EXPECT_FALSE(physics.raycast({30, 30}, {1, 0}));
}

namespace {

// The contact rules: which two colliders report what to "a".
enum Kind { Bodiless, Dynamic, Kinematic, StaticBody };
struct Side {
  Kind kind;
  bool trigger;
};
struct PairCase {
  Side a, b;
  const char* expected;  // what "a" hears, "" for nothing
};
// Read together, the rows say: a pair with a trigger reports if either side has a body of whatever
// type, and two solids report if one side is dynamic, or if one is kinematic and the other has a
// static body or none. Two solid kinematic bodies stay silent.
const PairCase kPairCases[] = {
    {{Dynamic, false}, {Bodiless, false}, "collision"},
    {{Dynamic, false}, {Dynamic, false}, "collision"},
    {{Dynamic, false}, {Kinematic, false}, "collision"},
    {{Dynamic, false}, {Bodiless, true}, "trigger"},
    {{Dynamic, true}, {Bodiless, false}, "trigger"},
    {{Kinematic, true}, {Bodiless, false}, "trigger"},
    {{Kinematic, false}, {Bodiless, true}, "trigger"},
    {{Kinematic, true}, {Kinematic, false}, "trigger"},
    {{StaticBody, true}, {Bodiless, false}, "trigger"},
    {{Kinematic, false}, {Bodiless, false}, "collision"},
    {{Kinematic, false}, {StaticBody, false}, "collision"},
    {{StaticBody, false}, {Bodiless, false}, ""},
    {{Kinematic, false}, {Kinematic, false}, ""},
    {{Bodiless, true}, {Bodiless, false}, ""},
    {{Bodiless, true}, {Bodiless, true}, ""},
};

// Both sides are put at the origin, so the circles overlap from the first step, and gravity is off
// so that a dynamic side does not fall away. A bodiless side returns before a Rigidbody2D is
// added.
void makeSide(World& w, const std::string& name, Side s, const std::string& layer = "Default") {
  GameObject& o = circleAt(w, name, {0, 0}, 0.5f);
  o.layer = layer;
  o.getComponent<CircleCollider2D>()->setTrigger(s.trigger);
  o.addComponent<ContactLog>();
  if (s.kind == Bodiless) return;
  auto& rb = o.addComponent<Rigidbody2D>();
  rb.setGravityScale(0);
  rb.setBodyType(s.kind == Dynamic     ? RigidbodyType2D::Dynamic
                 : s.kind == Kinematic ? RigidbodyType2D::Kinematic
                                       : RigidbodyType2D::Static);
}

// Both sides hear the same kind, a before b because a is created first. An empty kind stands for
// silence and gives an empty list.
std::vector<std::string> heard(const char* kind) {
  if (!*kind) return {};
  return {std::string("a/log ") + kind + " b", std::string("b/log ") + kind + " a"};
}

}  // namespace

TEST(Physics2D, WhichPairsReportWhat) {
  for (const PairCase& c : kPairCases) {
    SCOPED_TRACE(testing::Message() << c.a.kind << c.a.trigger << " vs " << c.b.kind << c.b.trigger);
    TestWorld tw;
    makeSide(tw.world(), "a", c.a);
    makeSide(tw.world(), "b", c.b);
    // Three steps, though the list holds one report a side: a pair that keeps overlapping must not
    // report again.
    for (int i = 0; i < 3; ++i) tw->frame(0.02);
    EXPECT_EQ(tw.logLines(), heard(c.expected));
  }
}

// Every pair the contact rules report keeps quiet once the scene's table keeps its two layers apart,
// and reports as before when the table keeps other layers apart.
TEST(Physics2D, TheLayerTableKeepsApartOnlyTheLayersItNames) {
  for (const PairCase& c : kPairCases) {
    // A silent row would prove nothing here, since it is quiet with or without the table.
    if (!*c.expected) continue;
    for (bool apart : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.a.kind << c.a.trigger << " vs " << c.b.kind << c.b.trigger
                                      << (apart ? " apart" : " others apart"));
      TestWorld tw;
      // In the second round the table pairs Alien with a layer that neither side is on, so the
      // contact has to come through.
      tw->physics2d().ignoreLayerCollision("Alien", apart ? "AlienBullet" : "PlayerBullet");
      makeSide(tw.world(), "a", c.a, "Alien");
      makeSide(tw.world(), "b", c.b, "AlienBullet");
      for (int i = 0; i < 3; ++i) tw->frame(0.02);
      EXPECT_EQ(tw.logLines(), heard(apart ? "" : c.expected));
      EXPECT_EQ(tw->physics2d().layersCollide("AlienBullet", "Alien"), !apart) << "either order";
    }
  }
}

TEST(Physics2D, TheLayerTableAppliesAtOnceAndASceneLoadClearsIt) {
  TestWorld tw;
  World& w = tw.world();
  // The scene registry is not part of the world, so a repeated run in the same process finds the
  // name already there.
  if (!scenes::find("LayerTableScene")) scenes::add("LayerTableScene", [](World&) {});
  GameObject& ball = circleAt(w, "ball", {0, 0.6f}, 0.5f);
  ball.layer = "Ball";
  ball.addComponent<Rigidbody2D>();
  ball.addComponent<ContactLog>();
  GameObject& floor = boxAt(w, "floor", {0, -0.5f}, {10, 1});
  floor.layer = "Floor";
  for (int i = 0; i < 30; ++i) tw->frame(0.02);
  EXPECT_TRUE(tw.logged("ball/log collision floor"));
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "resting on the floor";

  // Kept apart while resting on it: the ball falls into the floor without a word.
  tw.clearLog();
  // From here the floor no longer holds the ball up, although the two were touching when the entry
  // was made.
  w.physics2d().ignoreLayerCollision("Floor", "Ball");
  for (int i = 0; i < 10; ++i) tw->frame(0.02);
  EXPECT_LT(ball.transform().position().y, 0.3f);
  EXPECT_EQ(tw.logLines(), std::vector<std::string>{});
  // Allowed again while overlapping: they meet again.
  w.physics2d().ignoreLayerCollision("Ball", "Floor", false);
  tw->frame(0.02);
  tw->frame(0.02);
  // The log was cleared after the landing, so this line can only come from a new meeting.
  EXPECT_TRUE(tw.logged("ball/log collision floor"));

  // Kept apart once more, so that the scene load has an entry to clear.
  w.physics2d().ignoreLayerCollision("Ball", "Floor");
  ASSERT_TRUE(w.loadSceneNow("LayerTableScene"));
  EXPECT_TRUE(w.physics2d().layersCollide("Ball", "Floor")) << "the next scene sets up its own table";
}

// A bolt 0.1 units long at 100 units a second moves 2 units a step: the thin targets lie between two
// of its steps. Continuous, it meets each once; discrete, only what Box2D sweeps anyway (solids on
// static bodies).
TEST(Physics2D, ContinuousBodiesMeetThinCollidersTheyWouldFlyThrough) {
  enum Target { StaticTrigger, MovingTrigger, MovingSolid, StaticSolid };
  struct Case {
    Target target;
    bool continuous;
    bool apart;  // the layer table keeps bolt and target apart
    const char* expected;
  };
  const Case cases[] = {
      {StaticTrigger, false, false, ""},        {StaticTrigger, true, false, "trigger"},
      {MovingTrigger, false, false, ""},        {MovingTrigger, true, false, "trigger"},
      {MovingSolid, false, false, ""},          {MovingSolid, true, false, "collision"},
      {StaticSolid, false, false, "collision"}, {StaticSolid, true, false, "collision"},
      {StaticTrigger, true, true, ""},          {MovingTrigger, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target << " continuous " << c.continuous << " apart "
                                    << c.apart);
    TestWorld tw;
    World& w = tw.world();
    if (c.apart) w.physics2d().ignoreLayerCollision("Bolt", "Target");
    GameObject& bolt = boxAt(w, "bolt", {0, 0}, {0.1f, 0.05f});
    bolt.layer = "Bolt";
    auto& body = bolt.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setContinuous(c.continuous);
    body.setVelocity({100, 0});
    bolt.addComponent<ContactLog>();
    // The target covers x 1.275 to 1.325. The bolt jumps from 0 to 2 in its first step, so it
    // overlaps the target at neither end.
    GameObject& target = boxAt(w, "target", {1.3f, 0}, {0.05f, 1});
    target.layer = "Target";
    target.getComponent<BoxCollider2D>()->setTrigger(c.target == StaticTrigger || c.target == MovingTrigger);
    if (c.target == MovingTrigger || c.target == MovingSolid) {
      auto& rb = target.addComponent<Rigidbody2D>();
      rb.setGravityScale(0);
      rb.setVelocity({-1, 0});
    }
    for (int i = 0; i < 10; ++i) tw->frame(0.02);
    // An empty expected text makes a search string that no contact writes, hence the count of 0;
    // the check below then asks for a wholly empty log.
    EXPECT_EQ(tw.countLogged(std::string("bolt/log ") + c.expected + " target"), *c.expected ? 1 : 0);
    if (!*c.expected) {
      EXPECT_EQ(tw.logLines(), std::vector<std::string>{});
    }
  }
}

TEST(Physics2D, ContactsReachEveryBehaviourOfBothObjectsAfterTheStep) {
  TestWorld tw;
  World& w = tw.world();
  // The circle's lowest point starts 0.05 above the floor while the mist already lies inside it,
  // so the trigger is heard before the landing.
  GameObject& ball = circleAt(w, "ball", {0, 0.55f}, 0.5f);
  ball.addComponent<Rigidbody2D>().setVelocity({0, -2});
  ball.addComponent<ContactLog>().label = "one";
  auto& off = ball.addComponent<ContactLog>();
  off.label = "two";
  off.setEnabled(false);  // contact hooks reach disabled behaviours too
  GameObject& floor = boxAt(w, "floor", {0, -0.5f}, {10, 1});
  floor.addComponent<ContactLog>().label = "one";
  GameObject& mist = boxAt(w, "mist", {0, 0.55f}, {0.2f, 0.2f});
  mist.getComponent<BoxCollider2D>()->setTrigger(true);
  mist.addComponent<ContactLog>().label = "one";

  for (int i = 0; i < 10; ++i) tw->frame(0.02);
  // One contact is told in full before the next: each behaviour of the first object in the order
  // added, then those of the other object.
  EXPECT_EQ(tw.logLines(),
            (std::vector<std::string>{"ball/one trigger mist", "ball/two trigger mist",
                                      "mist/one trigger ball", "ball/one collision floor",
                                      "ball/two collision floor", "floor/one collision ball"}));
}

TEST(Physics2D, ACarriedKinematicBodyMeetsStaticCollidersWithoutPushingThem) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& pot = boxAt(w, "pot", {-3, 0});
  pot.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
  pot.addComponent<ContactLog>();
  GameObject& glass = boxAt(w, "glass", {0, 0});
  glass.addComponent<ContactLog>();
  GameObject& stand = boxAt(w, "stand", {0.6f, 0}, {1, 1});
  auto& standBody = stand.addComponent<Rigidbody2D>();
  standBody.setBodyType(RigidbodyType2D::Static);
  stand.addComponent<ContactLog>();
  struct Catch : Behaviour {
    PLATFORM_COMPONENT(Catch)
    Collision2D seen;
    void OnCollisionEnter2D(const Collision2D& c) override { seen = c; }
  };
  auto& caught = glass.addComponent<Catch>();

  // The finger moves the pot onto both, away, and back: one meeting per touch, in creation order.
  const Vec3 path[] = {{-1.5f, 0, 0}, {0.2f, 0.1f, 0}, {0.3f, 0.1f, 0}, {-3, 0, 0}, {0.2f, 0.1f, 0}};
  // At -1.5 the pot's edge is at -1, short of the glass at -0.5. At 0.2 it overlaps both boxes, at
  // 0.3 it still does and stays silent, and at -3 it is clear of them, so the last move counts as
  // a new touch.
  for (const Vec3& at : path) {
    pot.transform().setPosition(at);
    tw->frame(0.02);
    // The position set by hand has to survive the step exactly; physics must not push the pot back
    // out of the overlap.
    EXPECT_EQ(pot.transform().position(), at);
  }
  const std::vector<std::string> meet{"pot/log collision glass", "glass/log collision pot",
                                      "pot/log collision stand", "stand/log collision pot"};
  std::vector<std::string> twice = meet;
  twice.insert(twice.end(), meet.begin(), meet.end());
  EXPECT_EQ(tw.logLines(), twice);
  EXPECT_EQ(glass.transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(stand.transform().position(), Vec3(0.6f, 0, 0));
  EXPECT_EQ(caught.seen.collider.get(), pot.getComponent<BoxCollider2D>());
  // Where the two boxes overlap: x -0.5..0.5 (the pot at 0.2 reaches -0.3..0.7), y -0.4..0.5.
  EXPECT_NEAR(caught.seen.point.x, 0.1f, 1e-4);
  // The point is the middle of that overlap: (-0.3 + 0.5) / 2 = 0.1 across and (-0.4 + 0.5) / 2 =
  // 0.05 up.
  EXPECT_NEAR(caught.seen.point.y, 0.05f, 1e-4);
}

TEST(Physics2D, ContactPointAndRelativeVelocity) {
  TestWorld tw;
  World& w = tw.world();
  struct Catch : Behaviour {
    PLATFORM_COMPONENT(Catch)
    Collision2D seen;
    int count = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
      seen = c;
      ++count;
    }
  };
  GameObject& ball = circleAt(w, "ball", {0, 0.6f}, 0.5f);
  ball.addComponent<Rigidbody2D>().setVelocity({0, -3});
  auto& caught = ball.addComponent<Catch>();
  GameObject& floor = boxAt(w, "floor", {0, -0.5f}, {10, 1});
  // Growing the floor every frame rebuilds its shape: the ball does not meet it again and again.
  for (int i = 0; i < 20; ++i) {
    floor.getComponent<BoxCollider2D>()->setSize({10.0f + 0.01f * static_cast<float>(i), 1});
    tw->frame(0.02);
  }
  EXPECT_EQ(caught.count, 1);
  EXPECT_EQ(caught.seen.collider.get(), floor.getComponent<BoxCollider2D>());
  EXPECT_EQ(caught.seen.otherCollider.get(), ball.getComponent<CircleCollider2D>());
  EXPECT_NEAR(caught.seen.point.y, 0, 0.05);
  // The floor as the ball sees it: coming up at the ball's speed (gravity added a little to it).
  EXPECT_NEAR(caught.seen.relativeVelocity.y, 3.3f, 0.15);
  EXPECT_NEAR(caught.seen.relativeVelocity.x, 0, 1e-4);
}

TEST(Physics2D, HandlersMayDestroyAndDeactivateDuringDelivery) {
  TestWorld tw;
  World& w = tw.world();
  struct Wrecker : Behaviour {
    PLATFORM_COMPONENT(Wrecker)
    void OnCollisionEnter2D(const Collision2D& c) override {
      log::info("wreck " + c.gameObject->name);
      world().destroy(*c.gameObject);
      // By the time this returns, both sides of the contact are out of play, one destroyed and one
      // inactive.
      gameObject().setActive(false);
    }
  };
  // The ball lands on two floors at once; the first contact ends it all.
  GameObject& ball = boxAt(w, "ball", {0, 0.52f}, {2, 1});
  ball.addComponent<Rigidbody2D>().setVelocity({0, -2});
  ball.addComponent<Wrecker>();
  ball.addComponent<ContactLog>();
  // The ball's underside spans x -1 to 1 and so covers both floors, which gives the landing two
  // contacts.
  GameObject& left = boxAt(w, "left", {-0.5f, -0.5f}, {0.9f, 1});
  left.addComponent<ContactLog>();
  GameObject& right = boxAt(w, "right", {0.5f, -0.5f}, {0.9f, 1});
  right.addComponent<ContactLog>();

  for (int i = 0; i < 10; ++i) tw->frame(0.02);
  // A single line means that the ball's ContactLog and both floors heard nothing, and that the
  // second contact was dropped.
  ASSERT_EQ(tw.logLines().size(), 1u);
  // Drops the six characters of "wreck " to leave the name. Which floor comes first is left open,
  // so the checks below work from this name.
  const std::string wrecked = tw.logLines()[0].substr(6);
  EXPECT_EQ(w.find(wrecked), nullptr);
  EXPECT_FALSE(ball.activeSelf());
  EXPECT_EQ(names(w.physics2d().overlapCircleAll({0, 0}, 3)),
            std::vector<std::string>{wrecked == "left" ? "right" : "left"});

  ball.setActive(true);
  EXPECT_EQ(names(w.physics2d().overlapCircleAll({0, 0}, 3)).size(), 2u);
}

TEST(Physics2D, ReenabledTriggerMeetsAgain) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& ball = circleAt(w, "ball", {0, 0}, 0.5f);
  auto& rb = ball.addComponent<Rigidbody2D>();
  rb.setGravityScale(0);
  GameObject& zone = boxAt(w, "zone", {0, 0}, {3, 3});
  auto& box = *zone.getComponent<BoxCollider2D>();
  box.setTrigger(true);
  zone.addComponent<ContactLog>();
  tw->frame(0.02);
  box.setEnabled(false);
  // 40 frames of 0.02 s are 0.8 s at rest, enough for the ball to fall asleep.
  for (int i = 0; i < 40; ++i) tw->frame(0.02);
  // (1, 1) is 1.41 from the ball's centre and its radius is 0.5, so only the zone could be found
  // there.
  EXPECT_EQ(w.physics2d().overlapPoint({1, 1}), nullptr);
  // The ball has fallen asleep meanwhile; a zone appearing on it still meets it.
  ASSERT_TRUE(rb.isSleeping());
  box.setEnabled(true);
  tw->frame(0.02);
  EXPECT_EQ(w.physics2d().overlapPoint({1, 1}), &box);
  // One entry from the first frame and one after the zone comes back.
  EXPECT_EQ(tw.countLogged("zone/log trigger ball"), 2);
}

namespace {
struct TapCounter : Behaviour {
  PLATFORM_COMPONENT(TapCounter)
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};
}  // namespace

TEST(Physics2D, PointerDownOnAColliderReachesEveryBehaviourOfItsObject) {
  TestWorld tw;
  GameObject& cam = tw->createObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>();
  GameObject& target = boxAt(tw.world(), "target", {0, 0}, {2, 2});
  auto& first = target.addComponent<TapCounter>();
  auto& second = target.addComponent<TapCounter>();
  second.setEnabled(false);  // taps reach disabled behaviours too
  Camera* camera = Camera::main(tw.world());
  // Screen points are worked out from world points, so the test does not rely on a particular
  // screen size.
  const Vec3 centre = camera->worldToScreenPoint({0, 0, 0});
  const Vec3 outside = camera->worldToScreenPoint({4, 0, 0});
  // Down and up each get a frame of their own, so one tap is complete before the next begins. The
  // second tap is at x = 4, past the box's edge at 1, and must not add to the counts.
  for (Vec3 at : {centre, outside}) {
    tw->input().touchDown(0, {at.x, at.y});
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }
  EXPECT_EQ(first.taps, 1);
  EXPECT_EQ(second.taps, 1);
}

// Each row makes one change after the colliders are in place and queries straight away, with no
// frame in between. Turning the grandparent by 90 degrees carries the box from (1, 0) to (0, 1);
// scaling its parent by 3 moves the centre to (3, 0).
TEST(Physics2D, QueriesSeeEveryMoveSinceTheLastSync) {
  struct Case {
    const char* what;
    std::function<void(World&)> change;
    Vec2 nowInside;
    const char* found = "box";
  };
  // "box" (1 x 1) sits at local (1, 0) under "mid", under "base"; "cart" carries a body and a box.
  const Case cases[] = {
      {"the object itself",
       [](World& w) {
         w.find("base/mid/box")->transform().setLocalPosition({3, 0, 0});
       },
       {3, 0}},
      {"its parent",
       [](World& w) {
         w.find("base/mid")->transform().setLocalPosition({0, 4, 0});
       },
       {1, 4}},
      {"its grandparent turned",
       [](World& w) { w.find("base")->transform().setRotation(quatFromZDegrees(90)); },
       {0, 1}},
      {"its parent scaled",
       [](World& w) {
         w.find("base/mid")->transform().setLocalScale({3, 3, 1});
       },
       {3, 0}},
      {"re-parented",
       [](World& w) { w.find("base/mid/box")->transform().setParent(&w.find("cart")->transform()); },
       {1, 0}},
      {"under a body moved by hand",
       [](World& w) {
         w.find("cart")->transform().setPosition({-6, 2, 0});
       },
       {-6, 2},
       "cart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld tw;
    World& w = tw.world();
    GameObject& base = w.createObject("base");
    GameObject& mid = w.createObject("mid", &base.transform());
    boxAt(w, "box", {1, 0}, {1, 1}, &mid.transform());
    GameObject& cart = boxAt(w, "cart", {-6, -6});
    cart.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    // A moved object that is gone by the next sync is passed over.
    GameObject& gone = boxAt(w, "gone", {9, 9});
    EXPECT_EQ(names(w.physics2d().overlapPointAll({1, 0})), (std::vector<std::string>{"box"}));
    gone.transform().setPosition({1, 0, 0});
    w.destroy(gone);
    tw.frames(1);

    // In the re-parented row the world position is kept: the box is still found at (1, 0), not at
    // the cart's (-6, -6) plus (1, 0).
    c.change(w);
    EXPECT_EQ(names(w.physics2d().overlapPointAll(c.nowInside)), (std::vector<std::string>{c.found}));
  }
}

TEST(Physics2D, NearestRayIsTheFirstOfAllHits) {
  TestWorld tw;
  World& w = tw.world();
  // Equal near edges at y = 1: the earlier created wins whatever Box2D's tree says.
  boxAt(w, "late", {10.5f, 0}, {1, 2});
  // Same place and size as the one before, so only the order of creation can tell them apart.
  boxAt(w, "later", {10.5f, 0}, {1, 2});
  // A concave outline (several pieces) hit once, at its nearest piece.
  GameObject& ell = w.createObject("ell");
  ell.transform().setPosition({20, 0, 0});
  ell.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  GameObject& hidden = boxAt(w, "hidden", {30, 0}, {1, 4});
  hidden.layer = "Hidden";
  // The fixed seed makes the boxes and rays repeat from run to run, so the index printed with a
  // failure leads back to the same ray.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-40, 40), size(0.2f, 3);
  for (int i = 0; i < 150; ++i)
    boxAt(w, "b" + std::to_string(i), {pos(rng), pos(rng)}, {size(rng), size(rng)})
        .transform()
        .setRotation(quatFromZDegrees(size(rng) * 100));

  Physics2D& physics = w.physics2d();
  EXPECT_EQ(physics.raycast({10.5f, 5}, {0, -1}).collider->gameObject().name, "late");
  // The outline begins at x = 20, 1 unit along, and the ray goes on through it to 23; it is listed
  // once however many pieces it meets.
  EXPECT_EQ(names(physics.raycastAll({19, 0.5f}, {1, 0}, 4)), (std::vector<std::string>{"ell"}));
  // A ray that starts inside two colliders: the earlier created, at distance 0.
  const RaycastHit2D inside = physics.raycast({10.5f, 0}, {1, 0});
  EXPECT_EQ(inside.collider->gameObject().name, "late");
  EXPECT_EQ(inside.distance, 0);
  // A masked-out collider does not stop the ray.
  EXPECT_EQ(physics.raycast({28, 0}, {1, 0}, 3, {"Default"}).collider, nullptr);

  // The single ray and the full list are checked against each other on 400 random rays, so neither
  // needs a known answer. The direction is left unnormalised, and every second ray has infinite
  // length.
  for (int i = 0; i < 400; ++i) {
    const Vec2 from{pos(rng), pos(rng)}, dir{pos(rng), pos(rng)};
    const float length = i % 2 ? 30.0f : std::numeric_limits<float>::infinity();
    const std::vector<RaycastHit2D> all = physics.raycastAll(from, dir, length);
    const RaycastHit2D nearest = physics.raycast(from, dir, length);
    // An empty list must match a null collider; the distance is compared only when something was
    // hit.
    ASSERT_EQ(nearest.collider, all.empty() ? nullptr : all.front().collider) << i;
    if (nearest) {
      EXPECT_EQ(nearest.distance, all.front().distance) << i;
    }
  }
}
