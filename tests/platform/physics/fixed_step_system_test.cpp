/*
 * Checks where an added fixed step system runs within a frame: after the behaviours' FixedUpdate
 * and after the 2D physics has delivered its contacts. A recorder and a behaviour write to the
 * same log, so one list of lines shows the whole order.
 */
#include "platform/physics/fixed_step_system.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Recorder final : FixedStepSystem {
  void step(float dt) override { log::info("recorder step " + std::to_string(dt)); }
  void deliverContacts() override { log::info("recorder delivers"); }
};

struct StepLog : Behaviour {
  PLATFORM_COMPONENT(StepLog)
  void FixedUpdate() override { log::info(gameObject().name + " fixed update"); }
  void OnTriggerEnter2D(Collider2D& other) override {
    log::info(gameObject().name + " trigger " + other.gameObject().name);
  }
};

}  // namespace

TEST(FixedStepSystem, SteppedOnceEachAfterFixedUpdateAndTheEarlierSystemsContacts) {
  TestWorld tw;
  World& w = tw.world();
  GameObject& ball = w.createObject("ball");
  ball.addComponent<CircleCollider2D>();
  ball.addComponent<Rigidbody2D>();
  ball.addComponent<StepLog>();
  // At the origin like the ball, so the two overlap from the first physics step.
  w.createObject("mist").addComponent<BoxCollider2D>().setTrigger(true);
  tw.frames(1);  // Start runs; no fixed step is due yet in a 1/60 s frame
  tw.clearLog();

  Recorder recorder;
  EXPECT_TRUE(w.addFixedStepSystem(recorder));
  // Adding the same system twice is refused, so it still steps only once.
  EXPECT_FALSE(w.addFixedStepSystem(recorder));
  w.frame(0.02);
  EXPECT_EQ(tw.logLines(),
            (std::vector<std::string>{"ball fixed update", "ball trigger mist",
                                      "recorder step " + std::to_string(0.02f), "recorder delivers"}));

  tw.clearLog();
  // No trigger line follows either: the ball is still in the mist, and only an entry is reported.
  w.removeFixedStepSystem(recorder);
  w.frame(0.02);
  EXPECT_EQ(tw.logLines(), (std::vector<std::string>{"ball fixed update"}));
}
