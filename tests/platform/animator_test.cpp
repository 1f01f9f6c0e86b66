/*
 * Tests an animator that samples clips onto an object and its descendants and fires events as time
 * passes. makeRig builds a small hierarchy whose pose is set before the animator awakes; the tests
 * then start a clip by name, advance the world by frames and compare transforms, recorded calls
 * and logged errors. A frame is 1/60 s, so 15 frames move a clip on by 0.25 s at normal speed.
 * Event calls are collected in the fixture's list, which Prop reaches through a global pointer.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include "platform/animation_operations.h"
#include "platform/world.h"
#include "support/test_world.h"

using platform::AnimationClip;
using platform::AnimationOperationRegistration;
using platform::AnimatorController;
using platform::Behaviour;
using platform::GameObject;
using platform::Transform;
using platform::World;
using testing_support::TestWorld;

namespace {
// Points at the running test's list, because an operation called by name gets no argument through
// which to hand it over. It is null between tests.
std::vector<std::string>* g_calls = nullptr;

// A prop script whose operation animation events call by name.
struct Prop : Behaviour {
  PLATFORM_COMPONENT(Prop)
  void EndAnimation() {
    if (g_calls) g_calls->push_back("EndAnimation@" + std::to_string(world().time().frameCount));
  }
};
// Ties the name used in clips to the method. At namespace scope it stays in place for all tests of
// this file.
AnimationOperationRegistration endAnimation("EndAnimation", &Prop::EndAnimation);

// Keys are pairs of time and value. Numbers are interpolated between keys: at 0.25 s the root's x
// is 2.5 and the hand stands at 45 degrees. The arm is switched off at 0.5 s.
std::shared_ptr<const AnimationClip> waveClip() {
  return std::make_shared<AnimationClip>(AnimationClip{
      .name = "Wave",
      .length = 1,
      .tracks = {{.path = "", .property = "localPosition.x", .keys = {{0, 0}, {1, 10}}},
                 {.path = "arm/hand", .property = "localEulerAngles.z", .keys = {{0, 0}, {0.5f, 90}, {1, 0}}},
                 {.path = "arm", .property = "active", .keys = {{0, 1}, {0.4f, 1}, {0.5f, 0}}},
                 {.path = "arm", .property = "localScale.y", .keys = {{0.5f, 2}}}},
  });
}

// The track names no path, so it moves the animator's own object, as an empty path does in the
// clip above.
std::shared_ptr<const AnimationClip> idleClip() {
  return std::make_shared<AnimationClip>(
      AnimationClip{.name = "Idle",
                    .length = 2,
                    .loop = true,
                    .tracks = {{.property = "localPosition.y", .keys = {{0, -1}}}}});
}

// Rig (animator, x = 1) / arm / hand (z = 30).
struct Rig {
  // These pointers do not own anything: the objects belong to the world and must not be used after
  // being destroyed there.
  GameObject* root;
  Transform* arm;
  Transform* hand;
  platform::Animator* animator;
};

Rig makeRig(World& w, std::vector<std::shared_ptr<const AnimationClip>> clips,
            std::string playOnEnable = "") {
  World::ActivationBatch batch(w);  // as in a scene: the animator awakes configured
  Rig r;
  r.root = &w.createObject("Rig");
  // This position and the hand's 30 degrees are set while activation is held back, so they become
  // part of the pose that rebind restores.
  r.root->transform().setLocalPosition({1, 0, 0});
  r.arm = &w.createObject("arm", &r.root->transform()).transform();
  r.hand = &w.createObject("hand", r.arm).transform();
  r.hand->setLocalEulerAngles({0, 0, 30});
  r.animator = &r.root->addComponent<platform::Animator>();
  r.animator->controller = std::make_shared<AnimatorController>(
      AnimatorController{.name = "RigController", .clips = std::move(clips)});
  r.animator->playOnEnable = std::move(playOnEnable);
  return r;
}

// The fixture hides the component's name, so the code here writes platform::Animator for the
// component. TearDown runs before the members are destroyed, so the global pointer is cleared
// while the list still exists.
class Animator : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  TestWorld tw;
  std::vector<std::string> calls;
};
}  // namespace

TEST_F(Animator, PlaysByNameSamplingTracksOnDescendantsThenHoldsTheLastFrame) {
  Rig r = makeRig(tw.world(), {idleClip(), waveClip()});
  r.animator->play("Wave");
  tw.frames(15);  // 0.25 s
  EXPECT_NEAR(r.root->transform().localPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(r.hand->localEulerAngles().z, 45, 1e-2);
  EXPECT_TRUE(r.arm->gameObject().activeSelf());
  EXPECT_EQ(r.arm->localScale().y, 2);  // one key: its value throughout
  tw.frames(15);
  EXPECT_NEAR(r.hand->localEulerAngles().z, 90, 1e-2);
  EXPECT_FALSE(r.arm->gameObject().activeSelf());
  EXPECT_TRUE(r.animator->isPlaying());
  tw.frames(30);  // the end: a clip that does not loop holds its last frame and stops
  EXPECT_EQ(r.root->transform().localPosition().x, 10);
  EXPECT_FALSE(r.animator->isPlaying());
  ASSERT_NE(r.animator->currentClip(), nullptr);
  EXPECT_EQ(r.animator->currentClip()->name, "Wave");
  // The clip has ended, so this write must stick: a stopped animator no longer writes its last
  // frame over it, although currentClip still names the clip.
  r.root->transform().setLocalPosition({0, 0, 0});
  tw.frames(10);
  EXPECT_EQ(r.root->transform().localPosition().x, 0);
}

TEST_F(Animator, EventsFireOnceAtTheirTimesAndAgainEveryLoop) {
  // The events are listed out of time order, but must fire in time order.
  auto clip = std::make_shared<AnimationClip>(AnimationClip{
      .name = "Loop",
      .length = 0.51f,
      .loop = true,
      .events =
          {{.time = 0.51f, .operation = "EndAnimation"},
           {.time = 0.26f,
            .call =
                [&](GameObject& o) {
                  calls.push_back(o.name + "@" + std::to_string(tw->time().frameCount));
                }},
           {.time = 0,
            .call = [&](GameObject&) { calls.push_back("start@" + std::to_string(tw->time().frameCount)); }},
           {.time = 0.11f, .operation = "Nope"}},
  });
  Rig r = makeRig(tw.world(), {clip});
  r.root->addComponent<Prop>().setEnabled(false);  // operations reach disabled behaviours too
  r.animator->play("Loop");
  tw.frames(62);
  // A loop of 0.51 s takes 30.6 frames, so it ends on frame 31, where the end event comes before
  // the next loop's start event. The event at 0.26 s falls on frame 16 and then, at 0.77 s in
  // total, on frame 47.
  const std::vector<std::string> expected = {"start@1", "Rig@16",          "EndAnimation@31", "start@31",
                                             "Rig@47",  "EndAnimation@62", "start@62"};
  EXPECT_EQ(calls, expected);
  // Due at 0.11 s and 0.62 s, so twice within the 62 frames; a missing receiver is reported again
  // on each loop.
  EXPECT_EQ(tw.countLogged("error: Animation event 'Nope' of clip 'Loop' has no receiver on 'Rig'"), 2);
}

TEST_F(Animator, AnEventThatRestartsPlaybackEndsTheEventPass) {
  // Both events are due at the same moment. The first one calls play, and carrying on with the old
  // list would then fire the second for a playback that has been replaced.
  auto clip = std::make_shared<AnimationClip>(AnimationClip{
      .name = "Short",
      .length = 0.1f,
      .events = {{.time = 0.05f,
                  .call = [&](GameObject& o) { o.getComponent<platform::Animator>()->play("Short"); }},
                 {.time = 0.05f, .call = [&](GameObject&) { calls.push_back("second"); }}},
  });
  Rig r = makeRig(tw.world(), {clip});
  r.animator->play("Short");
  tw.frames(10);  // restarted at 0.05 s every time: never reaches the second event or the end
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(r.animator->isPlaying());
}

TEST_F(Animator, RebindRestoresThePoseFoundWhenTheAnimatorAwoke) {
  Rig r = makeRig(tw.world(), {waveClip()});
  r.root->transform().setLocalPosition({5, 0, 0});  // after awaking: not part of the default pose
  r.animator->play("Wave");
  // 40 frames reach about 0.67 s, past the point where the clip switches the arm off, so rebind
  // has an inactive object to restore as well.
  tw.frames(40);
  ASSERT_FALSE(r.arm->gameObject().activeSelf());
  r.animator->setEnabled(false);
  // Works on a disabled animator too. The root returns to x = 1 from when the animator awoke, not
  // to the 5 set later, and the current clip is forgotten.
  r.animator->rebind();
  EXPECT_EQ(r.root->transform().localPosition().x, 1);
  EXPECT_NEAR(r.hand->localEulerAngles().z, 30, 1e-3);
  EXPECT_TRUE(r.arm->gameObject().activeSelf());
  EXPECT_EQ(r.arm->localScale().y, 1);
  EXPECT_EQ(r.animator->currentClip(), nullptr);
  r.animator->setEnabled(true);
  tw.frames(10);
  EXPECT_EQ(r.root->transform().localPosition().x, 1);  // nothing to play until asked
}

TEST_F(Animator, UnknownClipIsLoggedAndChangesNothing) {
  Rig r = makeRig(tw.world(), {waveClip()});
  r.animator->play("Wave");
  tw.frames(10);
  r.animator->play("Wavee");
  EXPECT_TRUE(tw.logged("error: Animator on 'Rig' has no clip named 'Wavee'"));
  ASSERT_NE(r.animator->currentClip(), nullptr);
  EXPECT_EQ(r.animator->currentClip()->name, "Wave");
  tw.frames(20);
  // The 10 frames before the bad name and the 20 after it add up to 0.5 s, hence x = 5. A restart
  // would have given about 3.3.
  EXPECT_NEAR(r.root->transform().localPosition().x, 5, 1e-3);  // went on from where it was
}

TEST_F(Animator, AdvancesOnlyWhileEnabledByGameTimeTimesSpeed) {
  Rig r = makeRig(tw.world(), {waveClip()});
  r.animator->play("Wave");
  tw.frames(6);
  r.animator->setEnabled(false);
  EXPECT_FALSE(r.animator->isPlaying());
  tw.frames(30);
  EXPECT_NEAR(r.root->transform().localPosition().x, 1, 1e-3);
  r.animator->setEnabled(true);  // no playOnEnable: resumes
  r.animator->speed = 2;
  // 6 frames at double speed add 0.2 s to the 0.1 s played before the pause, so x is 3. The 30
  // disabled frames added nothing.
  tw.frames(6);
  EXPECT_NEAR(r.root->transform().localPosition().x, 3, 1e-3);
  tw->time().timeScale = 0;
  tw.frames(6);
  EXPECT_NEAR(r.root->transform().localPosition().x, 3, 1e-3);
}

TEST_F(Animator, ClipsKeepControllerOrderAndPlayOnEnableRestartsTheEntryClip) {
  Rig r = makeRig(tw.world(), {idleClip(), waveClip()}, "Wave");
  ASSERT_EQ(r.animator->clips().size(), 2u);
  EXPECT_EQ(r.animator->clips()[0]->name, "Idle");
  EXPECT_EQ(r.animator->clips()[1]->name, "Wave");
  // Playback has started by the time makeRig returns, because leaving it ends the activation batch
  // and enables the configured animator.
  EXPECT_EQ(r.animator->currentClip()->name, "Wave");
  tw.frames(30);
  r.animator->play(r.animator->clips()[0]->name);
  tw.frames(1);
  EXPECT_EQ(r.root->transform().localPosition().y, -1);
  r.animator->setEnabled(false);
  r.animator->setEnabled(true);
  EXPECT_EQ(r.animator->currentClip()->name, "Wave");
  tw.frames(6);
  // Wave starts over from 0, so 6 frames give x = 1; resuming it from where it was left at 0.5 s
  // would give about 6.
  EXPECT_NEAR(r.root->transform().localPosition().x, 1, 1e-3);

  // An animator without a controller has no clips, and asking it to play logs the usual error.
  platform::Animator& bare = tw->createObject("bare").addComponent<platform::Animator>();
  EXPECT_TRUE(bare.clips().empty());
  bare.play("Wave");
  EXPECT_TRUE(tw.logged("error: Animator on 'bare' has no clip named 'Wave'"));
}

TEST_F(Animator, MissingTargetsAndBadTracksAreSkipped) {
  auto clip = std::make_shared<AnimationClip>(AnimationClip{
      .name = "Odd",
      .length = 1,
      .tracks = {{.path = "arm/ghost", .property = "localPosition.x", .keys = {{0, 0}, {1, 1}}},
                 {.path = "arm", .property = "colour.q", .keys = {{0, 0}}},
                 {.path = "arm", .property = "localScale.x", .keys = {{1, 0}, {0, 1}}},
                 {.path = "arm/hand", .property = "localPosition.y", .keys = {{0, 0}, {1, 6}}}},
  });
  Rig r = makeRig(tw.world(), {clip});
  // The three errors are logged before anything is played, so tracks are checked when the animator
  // awakes and not while sampling.
  EXPECT_TRUE(
      tw.logged("error: Animator on 'Rig', clip 'Odd': no object at 'arm/ghost'; its track is skipped"));
  EXPECT_TRUE(
      tw.logged("error: Animator on 'Rig', clip 'Odd': unknown property 'colour.q'; its track is skipped"));
  EXPECT_TRUE(tw.logged(
      "error: Animator on 'Rig', clip 'Odd': keys of 'arm' localScale.x are not in time order; its track is "
      "skipped"));
  r.animator->play("Odd");
  tw.frames(30);
  // The one good track still plays: halfway through, y is 3 of 6. The skipped scale track leaves
  // the arm at 1.
  EXPECT_NEAR(r.hand->localPosition().y, 3, 1e-3);
  EXPECT_EQ(r.arm->localScale().x, 1);
  tw->destroy(r.hand->gameObject());  // a target gone mid-play is passed over
  // 70 frames in all exceed the clip's 1 s, so playback runs to its end without the hand.
  tw.frames(40);
  EXPECT_FALSE(r.animator->isPlaying());
}

TEST_F(Animator, InstantiatedCopyAnimatesItsOwnDescendants) {
  Rig r = makeRig(tw.world(), {waveClip()});
  r.animator->speed = 0.5f;
  GameObject& copy = tw->instantiate(*r.root);
  platform::Animator& a = *copy.getComponent<platform::Animator>();
  EXPECT_EQ(a.speed, 0.5f);
  a.play("Wave");
  // At the copied speed of 0.5, 60 frames advance the clip by 0.5 s, where the hand is at 90
  // degrees.
  tw.frames(60);
  // The path is resolved below the copy. Had the copy kept the original's targets, the original
  // hand would have left its 30 degrees.
  EXPECT_NEAR(copy.transform().find("arm/hand")->localEulerAngles().z, 90, 1e-2);
  EXPECT_NEAR(r.hand->localEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(r.root->transform().localPosition().x, 1);
}
