/*
 * Records the hooks that behaviours receive and compares their order with the expected one while
 * objects are created, switched on and off, destroyed and carried across scene loads. Behaviours
 * write to the fixture's journal through a global pointer, and take() returns and empties it, so
 * each check covers what happened since the last. Destruction and loadScene() take effect in the
 * next frame, not at the call.
 */
#include <gtest/gtest.h>

#include "platform/scene_registry.h"
#include "platform/world.h"

using namespace platform;

namespace {
std::vector<std::string>* g_journal = nullptr;

struct Recorder : Behaviour {
  PLATFORM_COMPONENT(Recorder)
  std::string tag;
  void note(const char* hook) {
    if (g_journal) g_journal->push_back(tag + "." + hook);
  }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
};

// The tag is set after addComponent(), so it is in place for Awake only if that hook runs later.
// Both uses ensure this: scene builders finish before any hook runs, and "late" is inactive when
// it gets its recorder.
Recorder& recorder(GameObject& o, std::string tag) {
  auto& r = o.addComponent<Recorder>();
  r.tag = std::move(tag);
  return r;
}

SceneRegistration lifecycleScene("LifecycleTest", [](World& w) {
  GameObject& a = w.createObject("a");
  recorder(a, "a");
  GameObject& b = w.createObject("b", &a.transform());
  recorder(b, "b");
});

SceneRegistration emptyScene("LifecycleEmpty", [](World&) {});

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  void TearDown() override { g_journal = nullptr; }
  std::string take() {
    std::string s;
    for (auto& e : journal) s += e + " ";
    journal.clear();
    return s;
  }
  std::vector<std::string> journal;
};
}  // namespace

TEST_F(Lifecycle, HookOrderAcrossCreationActivationSceneLoadAndDestroy) {
  World w;
  w.loadSceneNow("LifecycleTest");
  // Scene build: hooks run after the builder, in scene order, Awake then OnEnable per component.
  EXPECT_EQ(take(), "a.Awake a.OnEnable b.Awake b.OnEnable ");
  w.frame(0.02);
  EXPECT_EQ(take(),
            "a.Start b.Start a.FixedUpdate b.FixedUpdate a.Update b.Update a.LateUpdate b.LateUpdate ");

  GameObject& a = *w.find("a");
  Recorder& ra = *a.getComponent<Recorder>();
  // Disabling a component stops that component alone, so the child b keeps updating; setActive()
  // on the object below takes b along.
  ra.setEnabled(false);
  EXPECT_EQ(take(), "a.OnDisable ");
  w.frame(0.01);  // no fixed step: the accumulator holds 0.01
  EXPECT_EQ(take(), "b.Update b.LateUpdate ");
  ra.setEnabled(true);
  a.setActive(false);
  EXPECT_EQ(take(), "a.OnEnable a.OnDisable b.OnDisable ");
  // The accumulator reaches 0.01 + 0.01 = 0.02 and a fixed step is due, yet nothing is journalled
  // because both objects are inactive.
  w.frame(0.01);
  EXPECT_EQ(take(), "");
  a.setActive(true);
  EXPECT_EQ(take(), "a.OnEnable b.OnEnable ");

  // A component added to an inactive object awakes only when the object becomes active.
  GameObject& late = w.createObject("late");
  late.setActive(false);
  recorder(late, "late");
  EXPECT_EQ(take(), "");
  late.setActive(true);
  EXPECT_EQ(take(), "late.Awake late.OnEnable ");
  w.frame(0.02);
  EXPECT_EQ(take(),
            "late.Start a.FixedUpdate b.FixedUpdate late.FixedUpdate a.Update b.Update late.Update "
            "a.LateUpdate b.LateUpdate late.LateUpdate ");

  // The object still gets its hooks in the coming frame and goes at the end of it, parent before
  // child.
  w.destroy(a);
  EXPECT_EQ(take(), "");
  w.frame(0.0);
  EXPECT_EQ(take(),
            "a.Update b.Update late.Update a.LateUpdate b.LateUpdate late.LateUpdate a.OnDisable a.OnDestroy "
            "b.OnDisable b.OnDestroy ");

  w.markSurvivesSceneLoad(late);
  w.loadScene("LifecycleEmpty");
  w.frame(0.0);
  take();
  EXPECT_EQ(w.find("late"), &late);
  EXPECT_EQ(w.activeSceneName(), "LifecycleEmpty");
  // The load happens late in the frame: "late" updates first, then the new objects awake, and they
  // get no Start or Update until a later frame.
  w.loadScene("LifecycleTest");
  w.frame(0.0);
  EXPECT_EQ(take(), "late.Update late.LateUpdate a.Awake a.OnEnable b.Awake b.OnEnable ");
}

TEST_F(Lifecycle, UnknownSceneIsRefusedAndKeepsTheCurrentOne) {
  World w;
  w.loadSceneNow("LifecycleTest");
  EXPECT_FALSE(w.loadScene("No Such Scene"));
  w.frame(0.0);
  EXPECT_EQ(w.activeSceneName(), "LifecycleTest");
  EXPECT_NE(w.find("a"), nullptr);
}

namespace {
// Each overrides one per-frame hook; Idle overrides none and only waits now and then.
struct LateOnly : Behaviour {
  PLATFORM_COMPONENT(LateOnly)
  void LateUpdate() override { g_journal->push_back(name() + ".LateUpdate"); }
};
// Writes through g_journal without a null check, so it may run only inside a Lifecycle test.
struct UpdateOnly : Behaviour {
  PLATFORM_COMPONENT(UpdateOnly)
  void Update() override { g_journal->push_back(name() + ".Update"); }
};
struct Idle : Behaviour {
  PLATFORM_COMPONENT(Idle)
};
}  // namespace

// The passes skip hooks a behaviour lacks and behaviours with nothing waiting, yet each still runs
// in creation order as behaviours come, go, wait and are toggled after the passes' lists were made.
TEST_F(Lifecycle, PassesFollowBehavioursAddedRemovedWaitingAndToggled) {
  World w;
  w.createObject("a").addComponent<UpdateOnly>();
  Idle& idle = w.createObject("idle").addComponent<Idle>();
  GameObject& late = w.createObject("late");
  late.addComponent<LateOnly>();
  w.frame(1.0 / 60);
  w.frame(1.0 / 60);
  EXPECT_EQ(take(), "a.Update late.LateUpdate a.Update late.LateUpdate ");

  GameObject& b = w.createObject("b");
  b.addComponent<UpdateOnly>();
  idle.invoke("call", 0, [&] { journal.push_back("idle.call"); });
  // The journal is a parameter, not a capture: the lambda is a temporary that dies with this
  // statement, while the coroutine resumes a frame later. Parameters live in the coroutine's own
  // frame, and the journal they refer to belongs to the fixture.
  idle.startRoutine([](std::vector<std::string>& j) -> Routine {
    co_await nextFrame();
    j.push_back("idle.routine");
  }(journal));
  late.setActive(false);
  w.frame(1.0 / 60);
  EXPECT_EQ(take(), "a.Update b.Update idle.routine idle.call ");

  // b was created after "late", yet its entry comes first because the update pass finishes before
  // the late update pass begins.
  late.setActive(true);
  w.destroy(*w.find("a"));
  w.frame(1.0 / 60);
  w.frame(1.0 / 60);
  EXPECT_EQ(take(), "a.Update b.Update late.LateUpdate b.Update late.LateUpdate ")
      << "destroyed at frame end";
}
