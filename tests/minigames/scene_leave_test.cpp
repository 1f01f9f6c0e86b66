#include "minigames/frame/scene_leave.h"

#include <gtest/gtest.h>

#include <functional>

#include "ads/ads_calling_script.h"
#include "core/game_manager.h"
#include "core/named_scene.h"
#include "minigames/frame/back_key_leave.h"
#include "platform/input.h"
#include "shell/loading_scene.h"
#include "shell/screen_fader.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class Host : public platform::Behaviour {
  PLATFORM_COMPONENT(Host)
};

struct Leaving {
  Leaving() {
    platform::World::ActivationBatch batch(tw.world());
    tw->createObject("GameManager").addComponent<GameManager>();
    tw->createObject("Fader").addComponent<ScreenFader>();
    host = tw->createObject("Host").addComponent<Host>();
    LoadingScene::SceneNumber = -1;
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
  }
  // Where the load went: a scene loaded at once, or the number handed to the loading screen.
  std::string where() const {
    if (LoadingScene::SceneNumber >= 0) return "#" + std::to_string(LoadingScene::SceneNumber);
    return started.empty() ? "" : started.back();
  }
  TestWorld tw{testing_support::AdPacing::Off};
  platform::Ref<Host> host;
  std::vector<std::string> started;
};

const std::string kUnknown = "error: no scene is named \"";

}  // namespace

// Each way out of the mini-games: 0.8 s waits, the fader's 0.8 s, then the target; the interstitial
// armed first, just before the load, or not at all. A name that no scene of this build has ends in
// the games hub with one error line.
TEST(SceneLeave, EachMiniGameLeaveWaitsArmsAndLoadsItsTarget) {
  namespace m = mini_game_leaves;
  struct Case {
    const char* routine;
    std::function<SceneLeave()> leave;
    int waits;
    bool armedAtOnce, armedAtLoad;
    std::string where;
    bool unknownName;
  };
  const Case cases[] = {
      {"bird GoBack (empty name)", [] { return m::bird_shooting::GoBack(); }, 1, false, false,
       NamedScene::kGamesHub, true},
      {"bird GoBackToSelectionScene", [] { return m::bird_shooting::GoBackToSelectionScene(); }, 1, false,
       false, "6-Play Ground", false},
      {"bird ReopenScene", [] { return m::bird_shooting::ReopenScene(); }, 1, false, false,
       "11. Bird Shooting Scene", false},
      {"bird NextScene", [] { return m::bird_shooting::NextScene(7); }, 1, false, false, "#7", false},
      {"darts GoBackMethod", [] { return m::darts::GoBackMethod(); }, 1, false, true, NamedScene::kGamesHub,
       false},
      {"darts GoBackToSelectionScene", [] { return m::darts::GoBackToSelectionScene(); }, 1, false, false,
       NamedScene::kGamesHub, false},
      {"fishing GoBack", [] { return m::fishing::GoBack(); }, 2, true, true, "#0", false},
      {"fishing ReopenScene", [] { return m::fishing::ReopenScene(); }, 2, false, false, "13. Fishing Scene",
       false},
      {"claw PLay", [] { return m::claw_machine::PLay(); }, 1, false, false, "#12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    Leaving f;
    f.host->startRoutine(SceneLeave::Run(c.leave()));
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(0.8 * c.waits + 0.75);
    EXPECT_EQ(f.where(), "");
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(0.1);
    EXPECT_EQ(f.where(), c.where);
    EXPECT_EQ(GameManager::showAds, c.armedAtLoad);
    int unknown = 0;
    for (const std::string& line : f.tw.logLines()) unknown += line.starts_with(kUnknown);
    EXPECT_EQ(unknown, c.unknownName ? 1 : 0);
  }
}

TEST(SceneLeave, AChangeByAnUnknownNameGoesToTheHubNotToABlackScreen) {
  for (const std::string name : {"", "No Such Scene"}) {
    Leaving f;
    f.host->gameObject().addComponent<AdsCallingScript>().ChangeScene(name);
    f.tw.frames();
    EXPECT_EQ(f.started, std::vector<std::string>{NamedScene::kGamesHub}) << name;
    EXPECT_TRUE(f.tw.logged(kUnknown + name + "\"; going to \"" + NamedScene::kGamesHub + "\"")) << name;
  }
}

// A scene has one way out. A second leave while the first runs (a double tap, another button
// during the waits, the back key while a pop-up's button leaves) starts no second scene
// change: a shorter second leave would otherwise load its own target before the first one's. Once
// the first target has loaded, that scene can be left again.
TEST(SceneLeave, ASecondLeaveWhileOneRunsStartsNoSecondSceneChange) {
  namespace m = mini_game_leaves;
  auto pressBack = [](Leaving& f) {
    f.tw->input().keyDown(platform::Key::Back);
    f.tw.frames();
    f.tw->input().keyUp(platform::Key::Back);
  };
  auto run = [](std::function<SceneLeave()> leave) {
    return [leave](Leaving& f) { f.host->startRoutine(SceneLeave::Run(leave())); };
  };
  struct Case {
    const char* what;
    double after;  // seconds into the first leave, which waits twice
    std::function<void(Leaving&)> second;
  };
  const Case cases[] = {
      {"a double tap on play again", 0, run(m::fishing::ReopenScene)},
      {"a quicker way out during the waits", 0.5, run(m::bird_shooting::GoBackToSelectionScene)},
      {"a numbered way out at once after", 0.2, run(m::claw_machine::PLay)},
      {"the back key while a pop-up's button leaves", 0.3, pressBack},
      {"the back key by a game's own way out", 0.3,
       [pressBack](Leaving& f) {
         f.host->gameObject().getComponent<MiniGameBackKey>()->leaveBy = [&f] {
           f.host->startRoutine(SceneLeave::Run(m::claw_machine::PLay()));
         };
         pressBack(f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Leaving f;
    f.host->gameObject().addComponent<MiniGameBackKey>().leave = m::bird_shooting::ReopenScene();
    f.host->startRoutine(SceneLeave::Run(m::fishing::ReopenScene()));
    EXPECT_TRUE(SceneLeave::UnderWay());
    if (c.after > 0) f.tw.seconds(c.after);
    c.second(f);
    f.tw.seconds(4);
    EXPECT_EQ(f.started, std::vector<std::string>{"13. Fishing Scene"});
    EXPECT_EQ(LoadingScene::SceneNumber, -1) << "no numbered load either";
    EXPECT_FALSE(SceneLeave::UnderWay()) << "the mark goes with the scene it left";

    auto& next = f.tw->createObject("NextHost").addComponent<Host>();
    next.startRoutine(SceneLeave::Run(m::bird_shooting::ReopenScene()));
    f.tw.seconds(2);
    EXPECT_EQ(f.started.back(), "11. Bird Shooting Scene") << "the next scene leaves as ever";
  }
}
