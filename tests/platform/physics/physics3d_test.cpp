/*
 * Drives the 3D physics through whole world frames and compares what objects, rays and the log
 * show afterwards. The tests build their own TestWorld, fill it by hand or with buildTable, set
 * bodies moving, run frames and then read transforms, velocities or ray hits. The log is an output
 * under test too: refused settings and ContactLog callbacks are checked as exact lines in exact
 * order. The last test compares a whole simulation with a stored text file, so a change in
 * stepping, contact order or the table layout can alter its result.
 */
#include "platform/physics/physics3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/camera.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/physics/table_fixture.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The box is 1 high and centred at y = -0.5, so its top face lies at y = 0 and heights in the
// tests read as heights above the floor. It gets no Rigidbody3D, so nothing makes it fall.
GameObject& floorBox(World& w, PhysicsMaterial3D material = {}) {
  GameObject& o = w.createObject("floor");
  o.transform().setPosition({0, -0.5f, 0});
  auto& c = o.addComponent<BoxCollider3D>();
  c.setSize({40, 1, 40});
  c.setMaterial(material);
  return o;
}

// With radius 0.5, a ball resting on floorBox has its centre at y = 0.5; several height checks
// rely on that.
GameObject& ballAt(World& w, const std::string& name, Vec3 at, PhysicsMaterial3D material = {}) {
  GameObject& o = w.createObject(name);
  o.transform().setPosition(at);
  auto& c = o.addComponent<SphereCollider3D>();
  c.setRadius(0.5f);
  c.setMaterial(material);
  o.addComponent<Rigidbody3D>();
  return o;
}

// Turns contact callbacks into log lines so that a test can compare their order and number. When
// both objects of a pair carry it, one contact gives two lines, one from each side.
struct ContactLog : Behaviour {
  PLATFORM_COMPONENT(ContactLog)
  void OnCollisionEnter(const Collision3D& c) override {
    log::info(gameObject().name + " collision " + c.gameObject->name);
  }
  void OnTriggerEnter(Collider3D& other) override {
    log::info(gameObject().name + " trigger " + other.gameObject().name);
  }
};

}  // namespace

TEST(Physics3D, MaterialsFromTheSceneDecideBounceAndSlide) {
  struct Case {
    const char* what;
    PhysicsMaterial3D material;
    bool bounces;
  };
  const Case cases[] = {
      {"dead", {.friction = 0.6f, .restitution = 0}, false},
      {"lively", {.friction = 0.6f, .restitution = 1}, true},
  };
  for (const Case& c : cases) {
    TestWorld tw;
    floorBox(tw.world(), c.material);
    GameObject& ball = ballAt(tw.world(), "ball", {0, 3, 0}, c.material);
    // Starts above any height the ball can have, so the first frame already replaces it.
    float lowest = 10, highestAfter = 0;
    for (int i = 0; i < 150; ++i) {
      tw.frames(1);
      const float y = ball.transform().position().y;
      if (y < lowest) lowest = y;
      // Heights count only once the ball has come within 0.1 of its resting height of 0.5. Without
      // this condition the drop height of 3 would be taken for a bounce, even for the dead ball.
      if (lowest < 0.6f && y > highestAfter) highestAfter = y;
    }
    // Comparing against the expected flag lets one check serve both cases: the lively ball must
    // pass 1.5, the dead one must not.
    EXPECT_EQ(highestAfter > 1.5f, c.bounces) << c.what << " rose to " << highestAfter;
  }
  // Friction: a box pushed along the floor stops on rough ground and slides on ice.
  for (float friction : {1.0f, 0.0f}) {
    TestWorld tw;
    floorBox(tw.world(), {.friction = friction});
    GameObject& crate = tw->createObject("crate");
    crate.transform().setPosition({0, 0.5f, 0});
    crate.addComponent<BoxCollider3D>().setMaterial({.friction = friction});
    auto& rb = crate.addComponent<Rigidbody3D>();
    // Lets the crate settle on the floor before it is pushed, so that friction acts from the start
    // of the slide.
    tw.frames(10);
    rb.setVelocity({3, 0, 0});
    tw.seconds(2);
    // At 3 m/s with friction 1 and gravity near 9.81 the crate stops after about 9 / (2 * 9.81) =
    // 0.46 m. Without friction it covers 3 * 2 = 6 m. Both limits leave room for solver error.
    if (friction > 0)
      EXPECT_LT(crate.transform().position().x, 1.5f);
    else
      EXPECT_GT(crate.transform().position().x, 5.5f);
  }
}

TEST(Physics3D, ForcesImpulsesDampingAndSleep) {
  TestWorld tw;
  // Without gravity only the forces given below change the velocities. The balls start 5 apart and
  // are pushed at right angles, so they do not meet.
  tw->physics3d().setGravity({0, 0, 0});
  GameObject& a = ballAt(tw.world(), "a", {0, 0, 0});
  GameObject& b = ballAt(tw.world(), "b", {0, 0, 5});
  auto& ra = *a.getComponent<Rigidbody3D>();
  auto& rb = *b.getComponent<Rigidbody3D>();
  ra.setMass(2);
  ra.addForce({100, 0, 0});  // one step of 0.02 s: 2 N s on 2 kg
  // An impulse is not multiplied by the step time: 1 N s on the default mass of 1 gives 1 m/s.
  rb.addForce({0, 0, 1}, ForceMode3D::Impulse);
  tw.frames(3);
  EXPECT_NEAR(ra.velocity().x, 1.0f, 1e-4f) << "a force acts for one step only";
  EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-4f);
  rb.setDrag(0.5f);
  tw.seconds(1);
  // No drag was set on this body, so it shows that the slowing of the other one comes from
  // setDrag.
  EXPECT_NEAR(ra.velocity().x, 1.0f, 1e-4f);
  EXPECT_LT(rb.velocity().z, 0.6f) << "drag slows it";
  ra.sleep();
  EXPECT_TRUE(ra.isSleeping());
  const Vec3 at = a.transform().position();
  tw.seconds(0.5);
  EXPECT_EQ(a.transform().position(), at) << "a sleeping body stands still";
  EXPECT_EQ(ra.velocity(), Vec3(0, 0, 0));
  // The impulse is zero and changes no velocity, so waking depends on the call and not on the size
  // of the push.
  ra.addForce({0, 0, 0}, ForceMode3D::Impulse);
  EXPECT_FALSE(ra.isSleeping()) << "a push wakes it";
}

TEST(Physics3D, MovingAnObjectByHandTeleportsItsBody) {
  TestWorld tw;
  floorBox(tw.world());
  GameObject& ball = ballAt(tw.world(), "ball", {0, 0.5f, 0});
  auto& rb = *ball.getComponent<Rigidbody3D>();
  tw.seconds(0.5);
  rb.setVelocity({4, 0, 0});
  tw.frames(5);
  // Sleeping drops the 4 m/s. Otherwise the ball would roll on from its new place and miss the
  // final check.
  rb.sleep();
  ball.transform().setPosition({5, 0.5f, 10});
  // Read before any further frame: the body must follow the transform at once. The new place is
  // still above the floor, which reaches 20 from the centre, at exactly resting height.
  EXPECT_EQ(rb.position(), Vec3(5, 0.5f, 10));
  tw.seconds(1);
  EXPECT_NEAR(glm::length(ball.transform().position() - Vec3(5, 0.5f, 10)), 0, 0.01f) << "at rest";
}

TEST(Physics3D, BadSettingsAreRefusedWithALogLine) {
  TestWorld tw;
  GameObject& ball = ballAt(tw.world(), "ball", {0, 0, 0});
  auto& rb = *ball.getComponent<Rigidbody3D>();
  auto& sphere = *ball.getComponent<SphereCollider3D>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  rb.setMass(-1);
  rb.setDrag(2);
  rb.addForce({nan, 0, 0});
  sphere.setRadius(nan);
  sphere.setMaterial({.friction = 0.5f, .restitution = 1.5f});
  // The whole log is compared, so each refused call must give exactly one line, in call order. The
  // checks below then show that the earlier values stay in force.
  EXPECT_EQ(tw.logLines(), (std::vector<std::string>{
                               "error: Rigidbody3D on 'ball': mass is not usable; ignored",
                               "error: Rigidbody3D on 'ball': drag is not usable; ignored",
                               "error: Rigidbody3D on 'ball': force is not usable; ignored",
                               "error: SphereCollider3D on 'ball': radius is not usable; ignored",
                               "error: SphereCollider3D on 'ball': physics material is not usable; ignored",
                           }));
  EXPECT_EQ(rb.mass(), 1);
  EXPECT_EQ(sphere.radius(), 0.5f);
  EXPECT_EQ(sphere.material().restitution, 0);
  EXPECT_TRUE(tw->physics3d().raycastAll({{0, 5, 0}, {0, 0, 0}}).empty()) << "no direction, no hits";
}

TEST(Physics3D, RaysFromTheCameraAndFromABody) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& cam = w.createObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 10, 0});
  auto& camera = cam.addComponent<Camera>();
  camera.topDown = true;
  testing_support::Table table = testing_support::buildTable(w);
  GameObject& pocket = w.createObject("pocket");
  pocket.transform().setPosition({-2.5f, 0.1f, 0});
  auto& trigger = pocket.addComponent<BoxCollider3D>();
  // Reaches from y = -0.2 to 0.4 and so encloses the cue ball, whose top is at 0.2. A ray from
  // above therefore enters the trigger first.
  trigger.setSize({0.6f, 0.6f, 0.6f});
  trigger.setTrigger(true);

  // Through the pointer at the cue ball: the trigger around it is nearer, then the ball, the cloth.
  const Vec3 pixel = camera.worldToScreenPoint(table.cue->transform().position());
  const std::vector<RaycastHit3D> hits = w.physics3d().raycastAll(camera.screenPointToRay(pixel));
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.collider->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"pocket", "ball", "cloth"}));
  // The camera stands over x = 0 and the ball at x = -2.5, so 9.8 fits a ray going straight down
  // from camera height; a slanted one would be longer.
  EXPECT_NEAR(hits[1].distance, 10 - 0.2f, 1e-3f);
  EXPECT_NEAR(hits[1].point.y, 0.2f, 1e-3f);

  // From inside the cue ball towards the rack: the ball itself (and the trigger it sits in) are
  // not hit; the first object ball is.
  const RaycastHit3D ahead = w.physics3d().raycast({table.cue->transform().position(), {1, 0, 0}});
  // Must stop the test on a miss, because the collider is dereferenced next.
  ASSERT_TRUE(ahead);
  EXPECT_EQ(&ahead.collider->gameObject(), table.balls[1]);
  // The centres are 1.5 + 2.5 = 4 apart and the ray ends on the near surface, one radius of 0.1
  // earlier.
  EXPECT_NEAR(ahead.distance, 1.5f + 2.5f - 0.1f, 1e-3f);
  // A layer mask leaves out what it does not name.
  table.balls[1]->layer = "rack";
  const RaycastHit3D masked =
      w.physics3d().raycast({table.cue->transform().position(), {1, 0, 0}}, 100, {"Default"});
  // Either a miss or a hit on something behind is fine, as long as the ball on the other layer is
  // passed over.
  EXPECT_TRUE(!masked || &masked.collider->gameObject() != table.balls[1]);
}

TEST(Physics3D, ContactsComeAfterTheStepInCreationOrderOfThePair) {
  TestWorld tw;
  World& w = tw.world();
  w.physics3d().setGravity({0, 0, 0});
  // Two pairs begin in the same step; the pair of the earlier created ball goes first.
  GameObject& late = ballAt(w, "late", {10, 0, 0});
  // Created second, although its name says otherwise. Both gaps are 1.2 - 2 * 0.5 = 0.2, closed at
  // 5 m/s in 0.04 s, so both contacts begin in the same step.
  GameObject& early = ballAt(w, "early", {0, 0, 0});
  GameObject& target2 = ballAt(w, "target2", {11.2f, 0, 0});
  GameObject& target1 = ballAt(w, "target1", {1.2f, 0, 0});
  for (GameObject* o : {&late, &early, &target2, &target1}) o->addComponent<ContactLog>();
  // The velocities are given in the reverse of creation order, so the expected log cannot come
  // from the order of these calls.
  early.getComponent<Rigidbody3D>()->setVelocity({5, 0, 0});
  late.getComponent<Rigidbody3D>()->setVelocity({5, 0, 0});
  tw.seconds(0.5);
  EXPECT_EQ(tw.logLines(), (std::vector<std::string>{"late collision target2", "target2 collision late",
                                                     "early collision target1", "target1 collision early"}));
}

TEST(Physics3D, InactiveAndDisabledCollidersTakeNoPart) {
  TestWorld tw;
  World& w = tw.world();
  floorBox(w);
  GameObject& ball = ballAt(w, "ball", {0, 3, 0});
  ball.addComponent<ContactLog>();
  ball.setActive(false);
  tw.seconds(1);
  EXPECT_EQ(ball.transform().position().y, 3) << "an inactive body does not fall";
  // The ray passes through the ball's centre, so an empty result means that queries skip inactive
  // objects as well.
  EXPECT_TRUE(w.physics3d().raycastAll({{0, 3, -5}, {0, 0, 1}}).empty());
  ball.setActive(true);
  tw.seconds(2);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(tw.countLogged("ball collision floor"), 1);
  // Only the collider is switched off; the floor object stays active. In half a second the ball
  // drops about 1.2 m, from 0.5 to roughly -0.7.
  w.find("floor")->getComponent<BoxCollider3D>()->setEnabled(false);
  tw.seconds(0.5);
  EXPECT_LT(ball.transform().position().y, 0) << "with the floor switched off it falls through";
}

// The same break shot gives the same final positions on every build; the positions are kept in a
// text fixture that the release and the sanitizer builds both compare against.
TEST(Physics3D, ABreakShotEndsTheSameOnEveryBuild) {
  TestWorld tw;
  testing_support::Table table = testing_support::buildTable(tw.world());
  tw.frames(5);
  // The small z part turns the shot off the centre line: over 4 m it drifts about 4 * 0.05 / 3.2 =
  // 0.06, so the first ball is struck off centre.
  table.cue->getComponent<Rigidbody3D>()->addForce({3.2f, 0, 0.05f}, ForceMode3D::Impulse);
  tw.seconds(8);
  std::ostringstream out;
  for (GameObject* b : table.balls) {
    const Vec3 p = b->transform().position();
    char line[128];
    // Six decimals set how exact the match must be, since the comparison below is on text.
    // Changing this format means writing the fixture again.
    std::snprintf(line, sizeof line, "%s %.6f %.6f %.6f\n", b->name.c_str(), p.x, p.y, p.z);
    out << line;
  }
  const std::string fixture = std::string(PLAYHOUSE_TEST_SCRIPTS) + "/../platform/physics/break_shot.txt";
  // Any value of the variable turns this on. The temporary stream closes at the end of the
  // statement, so the file is complete before it is read back; in such a run the positions are
  // compared with themselves.
  if (std::getenv("PLAYHOUSE_UPDATE_FIXTURES")) std::ofstream(fixture) << out.str();
  std::ifstream in(fixture);
  ASSERT_TRUE(in) << "missing " << fixture << " (PLAYHOUSE_UPDATE_FIXTURES=1 writes it)";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(out.str(), expected.str());
  // And the shot did something: the rack is broken.
  EXPECT_GT(glm::length(table.balls[1]->transform().position() - Vec3(1.5f, 0.1f, 0)), 0.3f);
}
