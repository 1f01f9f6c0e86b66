/*
 * Runs the leave-scene routine on a bare host component and checks when the fade begins, when the
 * ad flag is set and when the next scene is asked for. The fixture builds a manager, a fader and
 * the host; the tests then step the clock to just before an expected moment and to just after it.
 * The default wait and the default fade take about 0.8 s each, so the scene change falls near 1.6
 * s.
 */
#include "shell/leave_scene.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/app_services.h"
#include "platform/scene_registry.h"
#include "shell/loading_scene.h"
#include "shell/screen_fader.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

const platform::SceneRegistration target("Leave Test Target", [](platform::World&) {});

class Host : public platform::Behaviour {
  PLATFORM_COMPONENT(Host)
};

struct LeaveFixture {
  LeaveFixture() {
    platform::World::ActivationBatch batch(tw.world());
    tw->createObject("GameManager").addComponent<GameManager>();
    fader = tw->createObject("Fader").addComponent<ScreenFader>();
    host = tw->createObject("Host").addComponent<Host>();
    // The number is static and outlives a world, so it is put back to a value that means no scene
    // was asked for yet.
    LoadingScene::SceneNumber = -1;
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
  }
  int direction() const { return fader->FadingDirection; }

  // Declared first, so the world is built before the references into it and destroyed after them.
  TestWorld tw{testing_support::AdPacing::Off};
  platform::Ref<ScreenFader> fader;
  platform::Ref<Host> host;
  std::vector<std::string> started;
};

}  // namespace

TEST(LeaveScene, WaitsInGameTimeThenFadesForTheFadersTimeInRealTime) {
  LeaveFixture f;
  f.host->startRoutine(LeaveScene::Run({.target = 13}));
  f.tw.seconds(0.75);
  EXPECT_EQ(f.direction(), -1);
  f.tw.seconds(0.1);
  EXPECT_EQ(f.direction(), 1);
  f.tw->time().timeScale = 0;  // the fade wait is in real time
  f.tw.seconds(0.7);
  EXPECT_EQ(LoadingScene::SceneNumber, -1);
  f.tw.seconds(0.1);
  EXPECT_EQ(LoadingScene::SceneNumber, 13);
}

TEST(LeaveScene, GameTimeWaitStandsStillWhileTimeIsStopped) {
  LeaveFixture f;
  f.tw->time().timeScale = 0;
  // Two waits of about 0.8 s make 1.6 s of game time, so the fade is still off at 1.55 s and on at
  // 1.65 s.
  f.host->startRoutine(LeaveScene::Run({.target = 2, .waits = 2}));
  f.tw.seconds(3);
  EXPECT_EQ(f.direction(), -1);
  f.tw->time().timeScale = 1;
  f.tw.seconds(1.55);
  EXPECT_EQ(f.direction(), -1);
  f.tw.seconds(0.1);
  EXPECT_EQ(f.direction(), 1);
}

TEST(LeaveScene, ArmsTheInterstitialWhereTheCallerAsks) {
  struct Case {
    LeaveScene::Ads ads;
    bool armedAtOnce, armedAtLoad;
  };
  for (Case c : {Case{LeaveScene::Ads::NotCalled, false, false}, Case{LeaveScene::Ads::First, true, true},
                 Case{LeaveScene::Ads::JustBeforeLoad, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.ads));
    LeaveFixture f;
    f.host->startRoutine(LeaveScene::Run({.target = 13, .showAdsOnScene = c.ads}));
    // No frame has run since the start, so `First` must set the flag ahead of the routine's first
    // wait.
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(1.55);
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(0.1);
    EXPECT_EQ(LoadingScene::SceneNumber, 13);
    EXPECT_EQ(GameManager::showAds, c.armedAtLoad);
  }
}

TEST(LeaveScene, SceneNameIsLoadedAtOnceWithoutTheLoadingScreen) {
  LeaveFixture f;
  f.fader->FadingSpeed = 0.5f;
  f.host->startRoutine(LeaveScene::Run({.target = std::string("Leave Test Target")}));
  // 0.8 s of waiting and a fade of 0.5 s end near 1.3 s, between the checks at 1.25 s and 1.35 s.
  f.tw.seconds(1.25);
  EXPECT_TRUE(f.started.empty());
  f.tw.seconds(0.1);
  EXPECT_EQ(f.started, std::vector<std::string>{"Leave Test Target"});
  EXPECT_EQ(LoadingScene::SceneNumber, -1);
}
